#pragma once

#include <memory>

#include "platform/mipns/async_control.h"
#include "platform/mipns/engine_settings.h"
#include "platform/mipns/protection_handler.h"

namespace mipns {

// Creates protection handlers. Each creation asks the engine's delegate for a token, and the
// handler is for the user of that token.
class ProtectionEngine {
 public:
  using Settings = EngineSettings;

  virtual ~ProtectionEngine() = default;

  virtual const Settings& GetSettings() const = 0;

  // Opens a licence. Fails with kDamaged, kNoRights or kExpired; never with the last two for the
  // owner.
  virtual std::shared_ptr<AsyncControl> CreateHandlerForConsumptionAsync(
      const ProtectionHandler::ConsumptionSettings& settings,
      std::shared_ptr<ProtectionHandler::Observer> observer, std::shared_ptr<void> context) = 0;

  // Issues a licence with a fresh content key, owned by the user. Fails with kBadInput for an
  // unknown template, or for custom protection that lists no user rights.
  virtual std::shared_ptr<AsyncControl> CreateHandlerForPublishingAsync(
      const ProtectionHandler::PublishingSettings& settings,
      std::shared_ptr<ProtectionHandler::Observer> observer, std::shared_ptr<void> context) = 0;
};

}  // namespace mipns

#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/mipns/api.h"
#include "platform/mipns/async_control.h"
#include "platform/mipns/consent_delegate.h"
#include "platform/mipns/mip_context.h"
#include "platform/mipns/protection_engine.h"
#include "platform/mipns/publishing_license_info.h"

namespace mipns {

// The root of the protection side.
class ProtectionProfile {
 public:
  // [SDK thread]
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void OnLoadSuccess(const std::shared_ptr<ProtectionProfile>& profile,
                               const std::shared_ptr<void>& context) = 0;
    virtual void OnLoadFailure(const std::exception_ptr& error,
                               const std::shared_ptr<void>& context) = 0;
    virtual void OnAddEngineSuccess(const std::shared_ptr<ProtectionEngine>& engine,
                                    const std::shared_ptr<void>& context) = 0;
    virtual void OnAddEngineFailure(const std::exception_ptr& error,
                                    const std::shared_ptr<void>& context) = 0;
  };

  // A null pointer among them makes LoadAsync throw kBadInput.
  struct Settings {
    std::shared_ptr<MipContext> mipContext;
    CacheStorageType cacheStorage = CacheStorageType::kInMemory;
    std::shared_ptr<ConsentDelegate> consentDelegate;
    std::shared_ptr<Observer> observer;
  };

  // Needs neither the service nor a token.
  MIPNS_API static std::shared_ptr<AsyncControl> LoadAsync(const Settings& settings,
                                                           std::shared_ptr<void> context);

  // Never null; throws kDamaged for bytes that are no licence.
  MIPNS_API static std::shared_ptr<PublishingLicenseInfo> GetPublishingLicenseInfo(
      const std::vector<uint8_t>& serializedLicense);

  // The SDK's version. Engine ids and stored data hold only within one version.
  MIPNS_API static std::string GetVersion();

  virtual ~ProtectionProfile() = default;

  // Asks for consent, then for a token.
  virtual std::shared_ptr<AsyncControl> AddEngineAsync(const ProtectionEngine::Settings& settings,
                                                       std::shared_ptr<void> context) = 0;
};

}  // namespace mipns

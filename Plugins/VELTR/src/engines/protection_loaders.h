// The SDK's protection profile and engine, each loaded on first use and kept until the unload. A
// failed load throws the SDK's error and keeps nothing. [main thread]
#pragma once

#include <memory>
#include <string>

#include "platform/mipns/protection_engine.h"
#include "platform/mipns/protection_profile.h"

namespace veltr {
namespace ProtectionProfileLoaderNS {

class ProtectionProfileLoader {
 public:
  static ProtectionProfileLoader& GetInstance();

  std::shared_ptr<mipns::ProtectionProfile> GetProtectionProfileIfExistsOrLoad();
  void Release() { profile_.reset(); }

 private:
  class ProtectionProfileObserverImpl;

  std::shared_ptr<mipns::ProtectionProfile> profile_;
};

}  // namespace ProtectionProfileLoaderNS

class ProtectionEngineLoader {
 public:
  static ProtectionEngineLoader& GetInstance();
  static void ConfigureEngineSettings(mipns::ProtectionEngine::Settings& settings);

  // An engine that is held is answered whatever the arguments. Adding one may sign the user in.
  std::shared_ptr<mipns::ProtectionEngine> GetProtectionEngineIfExistsOrLoad(
      const std::string& userId, const std::string& engineId,
      const std::shared_ptr<mipns::ProtectionProfile>& profile);
  // Null before the first load.
  const mipns::ProtectionEngine* HeldEngine() const { return engine_.get(); }
  void Release() { engine_.reset(); }

 private:
  std::shared_ptr<mipns::ProtectionEngine> engine_;
};

// Stores the held engine's id as a preference, once. Without an engine it does nothing.
void SaveProtectionEngineId();

}  // namespace veltr

#include "engines/protection_loaders.h"

#include <string_view>

#include "auth/auth_delegate.h"
#include "base/engine_ids.h"
#include "base/log.h"
#include "engines/engine_settings.h"
#include "engines/mip_context_manager.h"
#include "engines/profile_observer.h"
#include "engines/sdk_wait.h"

namespace veltr {

using mipns::ProtectionEngine;
using mipns::ProtectionProfile;

namespace ConsentDelegateImplNS {
namespace {

// Opening or protecting a document is the user's consent to contacting its service.
class ConsentDelegateImpl final : public mipns::ConsentDelegate {
 public:
  mipns::Consent GetConsent(const std::string& /*address*/) override {
    return mipns::Consent::kGiven;
  }
};

}  // namespace
}  // namespace ConsentDelegateImplNS

namespace ProtectionProfileLoaderNS {

class ProtectionProfileLoader::ProtectionProfileObserverImpl final
    : public ProfileObserver<ProtectionProfile, ProtectionEngine> {};

ProtectionProfileLoader& ProtectionProfileLoader::GetInstance() {
  static ProtectionProfileLoader instance;
  return instance;
}

std::shared_ptr<ProtectionProfile> ProtectionProfileLoader::GetProtectionProfileIfExistsOrLoad() {
  constexpr std::string_view kName = "ProtectionProfileLoader::GetProtectionProfileIfExistsOrLoad";
  WriteLogLine(kName);
  if (profile_) return profile_;

  const ProtectionProfile::Settings settings = {
      MipContextManager::GetInstance().GetMipContext(), mipns::CacheStorageType::kOnDisk,
      std::make_shared<ConsentDelegateImplNS::ConsentDelegateImpl>(),
      std::make_shared<ProtectionProfileObserverImpl>()};
  profile_ = AwaitSdk<ProtectionProfile>([&](const auto& context) {
    ProtectionProfile::LoadAsync(settings, context);
    WriteLogLine(kName, " Exiting");
  });
  return profile_;
}

}  // namespace ProtectionProfileLoaderNS

ProtectionEngineLoader& ProtectionEngineLoader::GetInstance() {
  static ProtectionEngineLoader instance;
  return instance;
}

void ProtectionEngineLoader::ConfigureEngineSettings(ProtectionEngine::Settings& settings) {
  ApplyCloudLockdown(settings);
}

std::shared_ptr<ProtectionEngine> ProtectionEngineLoader::GetProtectionEngineIfExistsOrLoad(
    const std::string& userId, const std::string& engineId,
    const std::shared_ptr<ProtectionProfile>& profile) {
  constexpr std::string_view kName = "ProtectionEngineLoader::GetProtectionEngineIfExistsOrLoad";
  WriteLogLine(kName);
  if (engine_) return engine_;

  ProtectionEngine::Settings settings =
      MakeEngineSettings(userId, engineId, GetProtectionAuthDelegate());
  if (engineId.empty()) {
    WriteLogLine(kName, " Adding Protection Engine with userID : ", userId);
  } else {
    WriteLogLine(kName, " Adding Protection Engine with protection Engine Id : ", engineId);
  }
  ConfigureEngineSettings(settings);
  engine_ = AwaitSdkServingSignIns<ProtectionEngine>(
      [&](const auto& context) { profile->AddEngineAsync(settings, context); });
  return engine_;
}

void SaveProtectionEngineId() {
  const ProtectionEngine* const engine = ProtectionEngineLoader::GetInstance().HeldEngine();
  if (!engine) return;
  SaveEngineIdOnce(Side::kProtection, EngineHome::kInProcess,
                   [engine] { return engine->GetSettings().engineId; });
}

}  // namespace veltr

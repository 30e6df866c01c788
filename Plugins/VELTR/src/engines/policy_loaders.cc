#include "engines/policy_loaders.h"

#include <mutex>

#include "auth/auth_delegate.h"
#include "base/engine_ids.h"
#include "engines/engine_settings.h"
#include "engines/mip_context_manager.h"
#include "engines/profile_observer.h"
#include "engines/protection_loaders.h"
#include "engines/sdk_wait.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr {

using mipns::PolicyEngine;
using mipns::PolicyProfile;
using PolicyProfileLoaderNS::PolicyProfileLoader;

namespace {

// The engine whose policy changed last, on its way from an SDK thread to the main thread.
class ChangedEngineId {
 public:
  void Set(const std::string& id) {
    const std::lock_guard lock(mutex_);
    id_ = id;
  }

  std::string Get() const {
    const std::lock_guard lock(mutex_);
    return id_;
  }

 private:
  mutable std::mutex mutex_;
  std::string id_;
};

ChangedEngineId gChangedEngineId;

std::shared_ptr<PolicyEngine> AddEngine(const std::string& userId, const std::string& engineId,
                                        PolicyProfile& profile) {
  PolicyEngine::Settings settings = {MakeEngineSettings(userId, engineId, GetPolicyAuthDelegate()),
                                     /*loadSensitivityTypes=*/false,
                                     {}};
  PolicyEngineLoader::ConfigureEngineSettings(settings);
  return AwaitSdkServingSignIns<PolicyEngine>(
      [&](const auto& context) { profile.AddEngineAsync(settings, context); });
}

}  // namespace

class PolicyProfileLoader::PolicyProfileObserverImpl final
    : public ProfileObserver<PolicyProfile, PolicyEngine> {
 public:
  // The reload may sign the user in, so it is left to the main thread.
  void OnPolicyChanged(const std::string& engineId) override {
    gChangedEngineId.Set(engineId);
    gMorvViewUserInterfaceHFT->Defer([](void*) { PerformPolicyChangedProcessing(); }, nullptr, 0,
                                     "policy_loaders.cc", "PerformPolicyChangedProcessing");
  }
};

PolicyProfileLoader& PolicyProfileLoader::GetInstance() {
  static PolicyProfileLoader instance;
  return instance;
}

std::shared_ptr<PolicyProfile> PolicyProfileLoader::GetPolicyProfileIfExistsOrLoad() {
  if (profile_) return profile_;
  const PolicyProfile::Settings settings = {MipContextManager::GetInstance().GetMipContext(),
                                            mipns::CacheStorageType::kOnDisk,
                                            std::make_shared<PolicyProfileObserverImpl>()};
  profile_ = AwaitSdk<PolicyProfile>(
      [&](const auto& context) { PolicyProfile::LoadAsync(settings, context); });
  return profile_;
}

PolicyEngineLoader& PolicyEngineLoader::GetInstance() {
  static PolicyEngineLoader instance;
  return instance;
}

void PolicyEngineLoader::ConfigureEngineSettings(PolicyEngine::Settings& settings) {
  using Filter = mipns::FunctionalityFilterType;
  const bool doubleKey = gMorvViewUserInterfaceHFT->features.IsDoubleKeyEncryptionEnabled() != 0;
  settings.functionality[Filter::kCustomActions] = false;
  settings.functionality[Filter::kDoubleKeyTemplates] = doubleKey;
  settings.functionality[Filter::kDoubleKeyUserDefined] = doubleKey;
  settings.functionality[Filter::kMailProtection] = false;
  ApplyCloudLockdown(settings);
}

std::shared_ptr<PolicyEngine> PolicyEngineLoader::GetPolicyEngineIfExistsOrLoad(
    const std::string& userId, const std::string& engineId,
    const std::shared_ptr<PolicyProfile>& profile) {
  if (!engine_) engine_ = AddEngine(userId, engineId, *profile);
  return engine_;
}

std::shared_ptr<PolicyEngine> PolicyEngineLoader::ReloadPolicyEngine(
    const std::string& engineId, const std::shared_ptr<PolicyProfile>& profile) {
  engine_ = AddEngine("", engineId, *profile);
  return engine_;
}

std::shared_ptr<PolicyEngine> LoadPolicyEngine(const std::string& userId,
                                               const std::string& engineId) {
  return PolicyEngineLoader::GetInstance().GetPolicyEngineIfExistsOrLoad(
      userId, engineId, PolicyProfileLoader::GetInstance().GetPolicyProfileIfExistsOrLoad());
}

void PerformPolicyChangedProcessing() noexcept {
  Contain([] {
    const auto profile = PolicyProfileLoader::GetInstance().GetPolicyProfileIfExistsOrLoad();
    PolicyEngineLoader::GetInstance().ReloadPolicyEngine(gChangedEngineId.Get(), profile);
  });
}

void SavePolicyEngineId() {
  SaveEngineIdOnce(Side::kPolicy, EngineHome::kInProcess, [] {
    const PolicyEngine* const engine = PolicyEngineLoader::GetInstance().HeldEngine();
    return engine ? engine->GetSettings().engineId : std::string();
  });
}

void SaveEngineIds() {
  SaveProtectionEngineId();
  SavePolicyEngineId();
}

}  // namespace veltr

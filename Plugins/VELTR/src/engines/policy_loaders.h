// The SDK's policy profile and engine, each loaded on first use and kept until the unload. A failed
// load throws the SDK's error and changes nothing. [main thread]
#pragma once

#include <memory>
#include <string>

#include "platform/mipns/policy_engine.h"
#include "platform/mipns/policy_profile.h"

namespace veltr {
namespace PolicyProfileLoaderNS {

class PolicyProfileLoader {
 public:
  static PolicyProfileLoader& GetInstance();

  std::shared_ptr<mipns::PolicyProfile> GetPolicyProfileIfExistsOrLoad();
  void Release() { profile_.reset(); }

 private:
  class PolicyProfileObserverImpl;

  std::shared_ptr<mipns::PolicyProfile> profile_;
};

}  // namespace PolicyProfileLoaderNS

// A change of the policy replaces the engine whenever the host is idle, as it is behind a dialog.
// So hold on to the engine for as long as you use its labels.
class PolicyEngineLoader {
 public:
  static PolicyEngineLoader& GetInstance();
  static void ConfigureEngineSettings(mipns::PolicyEngine::Settings& settings);

  // An engine that is held is answered whatever the arguments. Adding one may sign the user in.
  std::shared_ptr<mipns::PolicyEngine> GetPolicyEngineIfExistsOrLoad(
      const std::string& userId, const std::string& engineId,
      const std::shared_ptr<mipns::PolicyProfile>& profile);
  // Adds the engine again, with the policy as it is now, in place of the held one.
  std::shared_ptr<mipns::PolicyEngine> ReloadPolicyEngine(
      const std::string& engineId, const std::shared_ptr<mipns::PolicyProfile>& profile);
  // Null before the first load.
  const mipns::PolicyEngine* HeldEngine() const { return engine_.get(); }
  void Release() { engine_.reset(); }

 private:
  std::shared_ptr<mipns::PolicyEngine> engine_;
};

// The held engine, or else a new one on the held or a new profile.
std::shared_ptr<mipns::PolicyEngine> LoadPolicyEngine(const std::string& userId,
                                                      const std::string& engineId);

// The host runs it after the SDK has told of a change. When it fails, the old policy stays in
// force.
void PerformPolicyChangedProcessing() noexcept;

// Stores the held engine's id as a preference, once. Without an engine it does nothing.
void SavePolicyEngineId();
// That of the protection engine, and then this one.
void SaveEngineIds();

}  // namespace veltr

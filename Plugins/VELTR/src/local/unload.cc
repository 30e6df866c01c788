/*
 * Takes down what the SDK has made in this process: the auth delegates first, then the engines of
 * each kind before their profiles, and the context last, if one was ever created.
 */
#include "auth/auth_delegate.h"
#include "base/log.h"
#include "engines/mip_context_manager.h"
#include "engines/policy_loaders.h"
#include "engines/protection_loaders.h"
#include "local/services_local.h"

namespace veltr {

void VELTRServicesLocal::PerformPluginUnloadProcessing() {
  WriteLogLine("VELTRServicesLocal::PerformPluginUnloadProcessing");
  ShutDownAuthDelegates();
  PolicyEngineLoader::GetInstance().Release();
  PolicyProfileLoaderNS::PolicyProfileLoader::GetInstance().Release();
  ProtectionEngineLoader::GetInstance().Release();
  ProtectionProfileLoaderNS::ProtectionProfileLoader::GetInstance().Release();
  if (MipContextManager::IsMipContextCreated())
    MipContextManager::GetInstance().ReleaseMipContext();
}

}  // namespace veltr

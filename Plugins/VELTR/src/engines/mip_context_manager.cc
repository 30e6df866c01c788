#include "engines/mip_context_manager.h"

#include <string>

#include "base/edition.h"
#include "base/log.h"
#include "base/preferences.h"
#include "base/storage.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr {
namespace {

// Set only once there is a context, or the unload would try again to create the one that failed.
bool gContextCreated = false;
int32_t gContextTag = 0;

std::shared_ptr<mipns::MipContext> CreateContext() {
  const bool offlineOnly = IsSandboxedWithoutWinHTTP();
  const mipns::ApplicationInfo application = VELTRUtils::GetApplicationInfo();
  const auto logLevel = static_cast<mipns::LogLevel>(gMorvViewHFT->preferences.GetInt(
      kSettingsSection, "LogLevel", static_cast<int32_t>(mipns::LogLevel::kNormal)));
  const std::string folder = GetLocalStoragePath();

  const bool doubleKey = gMorvViewUserInterfaceHFT->features.IsDoubleKeyEncryptionEnabled();
  WriteLogLine("MipContextManager::MipContextManager Double Key Encryption (DKE) : ",
               doubleKey ? "enabled" : "disabled");
  if (!doubleKey) return mipns::MipContext::Create(application, folder, logLevel, offlineOnly);
  return mipns::MipContext::CreateWithCustomFeatureSettings(
      application, folder, logLevel, offlineOnly, {{mipns::FlightingFeature::kDoubleKey, true}});
}

}  // namespace

MipContextManager::MipContextManager() : context_(CreateContext()) { gContextCreated = true; }

MipContextManager& MipContextManager::GetInstance() {
  static MipContextManager instance;
  return instance;
}

bool MipContextManager::IsMipContextCreated() { return gContextCreated; }

int32_t GetMipContextTag() { return gContextTag; }

void SetMipContextTag(int32_t tag) { gContextTag = tag; }

}  // namespace veltr

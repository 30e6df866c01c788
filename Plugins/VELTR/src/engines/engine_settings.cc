#include "engines/engine_settings.h"

#include <utility>

#include "base/preferences.h"

namespace veltr {
namespace {

constexpr int32_t kFirstCloud = 1;
constexpr int32_t kLastCloud = 10;

}  // namespace

mipns::EngineSettings MakeEngineSettings(const std::string& userId, const std::string& engineId,
                                         std::shared_ptr<mipns::AuthDelegate> delegate) {
  mipns::EngineSettings settings;
  settings.engineId = engineId;
  if (engineId.empty()) settings.identity.email = userId;
  settings.authDelegate = std::move(delegate);
  settings.locale = VELTRUtils::GetMIPLocale();
  return settings;
}

bool IsValidMipCloud(int32_t cloud) { return cloud >= kFirstCloud && cloud <= kLastCloud; }

void ApplyCloudLockdown(mipns::EngineSettings& settings) {
  const int32_t cloud = VELTRUtils::GetMIPCloudLockdown();
  if (IsValidMipCloud(cloud)) settings.cloud = static_cast<mipns::Cloud>(cloud);
}

}  // namespace veltr

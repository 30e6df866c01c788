/*
 * Reads preferences and the locale from the host. The answers are fetched afresh at each call,
 * except that IsPolicyAuthenticationEnabled keeps its first one in a static, so a later change
 * shows only after a restart.
 */
#include "base/preferences.h"

#include <algorithm>

#include "base/log.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"

namespace veltr {

bool GetBoolPreference(const char* section, const char* key, bool fallback) {
  return gMorvViewHFT->preferences.GetBool(section, key, fallback);
}

bool IsSandboxedWithoutWinHTTP() {
  // Outside a sandbox the preference is not even read, and the answer is false.
  return IsSandboxed() && !GetBoolPreference(kLockdownSection, "MIPEnableWinHTTP", false);
}

bool VELTRUtils::IsPolicyAuthenticationEnabled() {
  static const bool enabled =
      GetBoolPreference(kSettingsSection, "EnablePolicyAuthentication", true);
  return enabled;
}

int32_t VELTRUtils::GetMIPCloudLockdown() {
  return gMorvViewHFT->preferences.GetInt(kLockdownSection, "MIPCloud", 0);
}

std::string VELTRUtils::GetMIPLocale() {
  LocaleRequest request = {sizeof(LocaleRequest), kLocaleLanguageTag, {}};
  std::string locale;
  if (gMorvViewHFT->locale.GetLocale(&request)) {
    // The search is bounded by the array's end, so a text that fills the array without a
    // terminator is taken whole.
    locale.assign(request.text, std::find(request.text, std::end(request.text), '\0'));
  }
  WriteLogLine("VELTRUtils::GetMIPLocale -> '", locale, "'");
  return locale;
}

}  // namespace veltr

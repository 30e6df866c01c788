// What the user, the administrator and the host's locale have settled.
#pragma once

#include <cstdint>
#include <string>

namespace veltr {

inline constexpr char kSettingsSection[] = "MicrosoftAIP";
inline constexpr char kLockdownSection[] = "FeatureLockdown";

inline constexpr char kSaveCredentialsKey[] = "SaveCredentials";  // In kSettingsSection.

// [any thread, never raises]
bool GetBoolPreference(const char* section, const char* key, bool fallback);

// True when this process may not reach the network itself, and needs the broker. [never raises]
bool IsSandboxedWithoutWinHTTP();

namespace VELTRUtils {

// As it was on the first call.
bool IsPolicyAuthenticationEnabled();

// The cloud that the administrator has pinned; 0 for none.
int32_t GetMIPCloudLockdown();

// A language tag such as "en-US"; empty when the host does not tell.
std::string GetMIPLocale();

}  // namespace VELTRUtils
}  // namespace veltr

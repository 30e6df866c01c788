// Single values in the format of pref_store.h. Strings are dual-encoding ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace veltr {

int32_t PrefGetInt(const char* section, const char* key, int32_t fallback);
void PrefSetInt(const char* section, const char* key, int32_t value);

// As much as fits; answers its length. Null is the empty string, here and below.
int32_t PrefGetString(const char* section, const char* key, const char* fallback,
                      std::span<char> out);
void PrefSetString(const char* section, const char* key, const char* value);

// In the section "URL", each under the key and its index. These two pass over a null entry. Every
// buffer has `size` bytes, and stays as it is when its string is missing.
void PrefGetStringList(const char* key, std::span<char* const> buffers, size_t size);
void PrefSetStringList(const char* key, std::span<const char* const> strings);

// Overwrites a language code, such as "ENU", when the user has asked for another.
inline constexpr size_t kLanguagePreferenceSize = 4;
void GetLanguagePreference(std::span<char, kLanguagePreferenceSize> language);

}  // namespace veltr

#include "prefs/simple_prefs.h"

#include <string>

#include "prefs/pref_store.h"
#include "strings/dual_string.h"
#include "strings/safe_string.h"

namespace veltr {
namespace {

constexpr char kListSection[] = "URL";

}  // namespace

int32_t PrefGetInt(const char* section, const char* key, int32_t fallback) {
  int32_t value = fallback;
  PrefStoreGet(*PrefStoreNew(section), key, kPlainKey, "l", {&value});
  return value;
}

void PrefSetInt(const char* section, const char* key, int32_t value) {
  PrefSetString(section, key, std::to_string(value).c_str());
}

int32_t PrefGetString(const char* section, const char* key, const char* fallback,
                      std::span<char> out) {
  if (out.empty()) return 0;
  if (!PrefStoreGet(*PrefStoreNew(section), key, kPlainKey, "s", {out})) {
    DualStrLCpy(out.data(), fallback ? fallback : "", out.size());
  }
  return static_cast<int32_t>(QSstrnlen_safe(out.data(), out.size()));
}

void PrefSetString(const char* section, const char* key, const char* value) {
  PrefStoreSet(*PrefStoreNew(section), key, kPlainKey, "s", {value});
}

void PrefGetStringList(const char* key, std::span<char* const> buffers, size_t size) {
  const UniquePrefStore store = PrefStoreNew(kListSection);
  for (size_t i = 0; i < buffers.size(); ++i) {
    if (!buffers[i]) continue;
    PrefStoreGet(*store, key, static_cast<int16_t>(i), "s", {std::span(buffers[i], size)});
  }
}

void PrefSetStringList(const char* key, std::span<const char* const> strings) {
  const UniquePrefStore store = PrefStoreNew(kListSection);
  for (size_t i = 0; i < strings.size(); ++i) {
    if (strings[i]) PrefStoreSet(*store, key, static_cast<int16_t>(i), "s", {strings[i]});
  }
}

void GetLanguagePreference(std::span<char, kLanguagePreferenceSize> language) {
  PrefStoreGet(*PrefStoreNew("General"), "Language", kPlainKey, "s", {std::span<char>(language)});
}

}  // namespace veltr

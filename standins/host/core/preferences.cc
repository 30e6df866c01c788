#include "standins/host/core/preferences.h"

#include "standins/host/core/heap.h"
#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

std::string Name(const char* bytes) {
  const std::string_view name = Terminated(bytes);
  return name.starts_with(kUtf16Mark) ? ToUtf8(FromPdfText(name)) : std::string(name);
}

std::string Path(const char* section, const char* key) { return Name(section) + "/" + Name(key); }

template <typename Type>
std::optional<Type> Lookup(const char* section, const char* key) {
  const std::optional<Preferences::Value> value = Preferences::Get().Find(Path(section, key));
  const Type* typed = value ? std::get_if<Type>(&*value) : nullptr;
  return typed ? std::optional(*typed) : std::nullopt;
}

namespace preferences {

constexpr char kName[] = "preferences";

QSBool GetBool(const char* section, const char* key, QSBool fallback) {
  // Administrators' templates write a flag as a number.
  if (const auto number = Lookup<int32_t>(section, key)) return *number != 0;
  return Lookup<bool>(section, key).value_or(fallback);
}

int32_t GetInt(const char* section, const char* key, int32_t fallback) {
  return Lookup<int32_t>(section, key).value_or(fallback);
}

QSText GetText(const char* section, const char* key) {
  const auto text = Lookup<std::string>(section, key);
  return text ? Texts::Get().Lend(FromUtf8(*text)) : nullptr;
}

// A byte is kept as the character of the same number, so that any string comes back as it went in.
char* CopyString(const char* section, const char* key) {
  const auto text = Lookup<std::string>(section, key);
  if (!text) return nullptr;
  std::string bytes;
  for (const char16_t unit : FromUtf8(*text))
    bytes += unit <= UINT8_MAX ? static_cast<char>(unit) : '?';
  return Heap::Get().LendCopy(bytes);
}

void SetString(const char* section, const char* key, char* value) {
  std::u16string units;
  for (const char byte : Terminated(value)) units += static_cast<uint8_t>(byte);
  Preferences::Get().Set(Path(section, key), ToUtf8(units));
  Heap::Get().TakeBack(value);
}

void SetBool(const char* section, const char* key, QSBool value) {
  Preferences::Get().Set(Path(section, key), value != 0);
}

void SetText(const char* section, const char* key, QSText value) {
  Preferences::Get().Set(Path(section, key), Utf8Of(value));
}

void Remove(const char* section, const char* key) { Preferences::Get().Remove(Path(section, key)); }

}  // namespace preferences
}  // namespace

constinit const PreferenceGetterOps kPreferenceGetterOps = {
    ENTRY_ANY_THREAD(preferences, GetBool),
    ENTRY(preferences, GetInt),
    ENTRY(preferences, GetText),
    ENTRY(preferences, CopyString),
};

constinit const PreferenceSetterOps kPreferenceSetterOps = {
    ENTRY(preferences, SetBool),
    ENTRY(preferences, SetText),
    ENTRY(preferences, Remove),
    ENTRY(preferences, SetString),
};

void Preferences::Set(const std::string& path, Value value) {
  const std::lock_guard lock(mutex_);
  values_[path] = std::move(value);
}

void Preferences::Remove(const std::string& path) {
  const std::lock_guard lock(mutex_);
  values_.erase(path);
}

std::optional<Preferences::Value> Preferences::Find(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto found = values_.find(path);
  return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

std::map<std::string, Preferences::Value> Preferences::All() const {
  const std::lock_guard lock(mutex_);
  return values_;
}

}  // namespace standin

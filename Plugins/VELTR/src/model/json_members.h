// Lenient reading of a JSON object's members, for the sources of this folder alone. A member that
// is missing, or has another type, leaves its field as it was.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace veltr::json_members {

using Json = nlohmann::json;
using Object = Json::object_t;

// Throws the library's type error for any other value.
inline const Object& AsObject(const Json& value) { return value.get_ref<const Object&>(); }

// Null when there is none.
inline const Json& Member(const Object& object, const char* key) {
  static const Json kMissing;
  const auto found = object.find(key);
  return found == object.end() ? kMissing : found->second;
}

inline bool IsFilledArray(const Json& value) { return value.is_array() && !value.empty(); }

inline void Take(const Object& object, const char* key, std::string& field) {
  if (const Json& value = Member(object, key); value.is_string()) value.get_to(field);
}

inline void Take(const Object& object, const char* key, int32_t& field) {
  if (const Json& value = Member(object, key); value.is_number_integer()) value.get_to(field);
}

// An empty array is not taken; an element that is not a string throws.
template <typename Strings>
void TakeStrings(const Object& object, const char* key, Strings& field) {
  if (const Json& value = Member(object, key); IsFilledArray(value)) field = value.get<Strings>();
}

}  // namespace veltr::json_members

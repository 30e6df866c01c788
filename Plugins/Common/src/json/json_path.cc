#include "json/json_path.h"

#include <memory>
#include <utility>

#include "strings/string_utils.h"

namespace veltr {
namespace {

// The member or element under `key`. A missing one is made only when there is a type for it.
JsonValuePtr Child(JSONValue& parent, const std::string& key, std::optional<JsonType> newType) {
  if (JsonObject* members = parent.As<JsonObject>()) {
    if (const auto found = members->find(key); found != members->end()) return found->second;
    if (newType) return (*members)[key] = std::make_shared<JSONValue>(*newType);
  } else if (JsonArray* elements = parent.As<JsonArray>()) {
    uint64_t index = 0;
    if (!StringUtils::ParseUnsigned(key, index)) return nullptr;
    if (index < elements->size()) return (*elements)[index];
    if (newType) return elements->emplace_back(std::make_shared<JSONValue>(*newType));
  }
  return nullptr;
}

JsonValuePtr Walk(JsonPathCursor& cursor, JsonValuePtr value, std::optional<JsonType> newType) {
  // All keys are read first, so that a malformed path leaves nothing half made.
  StringList keys;
  while (!cursor.AtEnd()) {
    std::optional<std::string> key = cursor.NextKey();
    if (!key) return nullptr;
    keys.push_back(std::move(*key));
  }
  for (size_t i = 0; i < keys.size() && value; ++i) {
    const bool goesOn = i + 1 < keys.size();
    value = Child(*value, keys[i], newType && goesOn ? JsonType::kObject : newType);
  }
  return value;
}

}  // namespace

std::optional<std::string> JsonPathCursor::NextKey() {
  const size_t opening = StringUtils::FindChar(path_, '[', position_);
  const size_t closing = StringUtils::FindChar(path_, ']', opening);
  if (closing == StringUtils::kNoPosition) return std::nullopt;
  position_ = closing + 1;
  return StringUtils::Substr(path_, opening + 1, closing - opening - 1);
}

JsonValuePtr JsonResolvePath(JsonPathCursor& cursor, JsonValuePtr value) {
  return Walk(cursor, std::move(value), std::nullopt);
}

JsonValuePtr JsonResolvePathCreate(JsonPathCursor& cursor, JsonValuePtr value, JsonType type) {
  return Walk(cursor, std::move(value), type);
}

}  // namespace veltr

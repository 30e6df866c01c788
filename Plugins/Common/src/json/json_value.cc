#include "json/json_value.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace veltr {
namespace {

template <typename Payload>
bool CopyOut(const JsonValuePtr& value, Payload& out) {
  const Payload* payload = value ? value->As<Payload>() : nullptr;
  if (payload) out = *payload;
  return payload != nullptr;
}

}  // namespace

JSONValue::JSONValue(JsonType type) {
  switch (type) {
    case JsonType::kString: payload_.emplace<std::string>(); break;
    case JsonType::kDouble: payload_.emplace<double>(); break;
    case JsonType::kInteger: payload_.emplace<int64_t>(); break;
    case JsonType::kObject: payload_.emplace<JsonObject>(); break;
    case JsonType::kArray: payload_.emplace<JsonArray>(); break;
    case JsonType::kBool: payload_.emplace<bool>(); break;
    case JsonType::kNull: payload_.emplace<std::nullptr_t>(); break;
    case JsonType::kNone: payload_.emplace<std::monostate>(); break;
  }
}

JSONValue::~JSONValue() {
  JsonArray orphans;
  MoveChildrenTo(orphans);
  while (!orphans.empty()) {
    const JsonValuePtr orphan = std::move(orphans.back());
    orphans.pop_back();
    // A value that someone else holds lives on, and keeps its children.
    if (orphan.use_count() == 1) orphan->MoveChildrenTo(orphans);
  }
}

void JSONValue::MoveChildrenTo(JsonArray& orphans) {
  if (JsonArray* elements = As<JsonArray>()) {
    std::move(elements->begin(), elements->end(), std::back_inserter(orphans));
    elements->clear();
  } else if (JsonObject* members = As<JsonObject>()) {
    for (auto& member : *members) orphans.push_back(std::move(member.second));
    members->clear();
  }
}

JsonType JsonTypeOf(const JsonValuePtr& value) { return value ? value->Type() : JsonType::kNone; }

bool JsonValueAsString(const JsonValuePtr& value, std::string& out) { return CopyOut(value, out); }

bool JsonValueAsDouble(const JsonValuePtr& value, double& out) { return CopyOut(value, out); }

bool JsonValueAsInt64(const JsonValuePtr& value, int64_t& out) { return CopyOut(value, out); }

bool JsonValueAsBool(const JsonValuePtr& value, bool& out) { return CopyOut(value, out); }

bool JsonValueAsObject(const JsonValuePtr& value, JsonObject& out) { return CopyOut(value, out); }

bool JsonValueAsArray(const JsonValuePtr& value, const JsonArray*& out) {
  if (JsonTypeOf(value) != JsonType::kArray) return false;
  out = value->As<JsonArray>();
  return true;
}

}  // namespace veltr

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "strings/string_utils.h"

namespace veltr {

// Whatever walks a tree by recursion gives up below this many objects and arrays.
inline constexpr int kJsonMaxDepth = 256;

enum class JsonType : uint32_t {
  kString = 0,
  kDouble = 1,
  kInteger = 2,
  kObject = 3,
  kArray = 4,
  kBool = 5,
  kNull = 6,
  kNone = 7,  // Never set.
};

struct JsonNameOrder {
  bool operator()(std::string_view a, std::string_view b) const {
    return StringUtils::Compare(a, b) < 0;
  }
};

class JSONValue;
using JsonValuePtr = std::shared_ptr<JSONValue>;
using JsonObject = std::map<std::string, JsonValuePtr, JsonNameOrder>;
using JsonArray = std::vector<JsonValuePtr>;

class JSONValue {
 public:
  // Empty, zero or false, as the type has it.
  explicit JSONValue(JsonType type = JsonType::kNone);
  JSONValue(const JSONValue&) = delete;
  JSONValue& operator=(const JSONValue&) = delete;
  // Does not recurse, however deep the tree.
  ~JSONValue();

  JsonType Type() const { return static_cast<JsonType>(payload_.index()); }

  // Null when the value is of another type.
  template <typename Payload>
  Payload* As() {
    return std::get_if<Payload>(&payload_);
  }
  template <typename Payload>
  const Payload* As() const {
    return std::get_if<Payload>(&payload_);
  }

  template <typename Payload>
  Payload& Set(Payload payload) {
    return payload_.emplace<Payload>(std::move(payload));
  }

 private:
  void MoveChildrenTo(JsonArray& orphans);

  // In the order of JsonType.
  std::variant<std::string, double, int64_t, JsonObject, JsonArray, bool, std::nullptr_t,
               std::monostate>
      payload_;
};

// kNone for null.
JsonType JsonTypeOf(const JsonValuePtr& value);

// Each is false, and leaves `out` alone, for null or a value of another type.
bool JsonValueAsString(const JsonValuePtr& value, std::string& out);
bool JsonValueAsDouble(const JsonValuePtr& value, double& out);
bool JsonValueAsInt64(const JsonValuePtr& value, int64_t& out);
bool JsonValueAsBool(const JsonValuePtr& value, bool& out);
bool JsonValueAsObject(const JsonValuePtr& value, JsonObject& out);
// The array stays the value's.
bool JsonValueAsArray(const JsonValuePtr& value, const JsonArray*& out);

}  // namespace veltr

// A parsed JSON text, read by paths such as "[access_token]" (see json_path.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "json/json_parser.h"
#include "json/json_value.h"

namespace veltr {

class JsonDocument {
 public:
  // The text need not outlive the call.
  void Parse(std::string_view text, JsonParseOption option = JsonParseOption::kPlain);
  void Reset() { parser_.reset(); }

  // The functions below do not ask: they read whatever was complete before the failure.
  bool Failed() const { return parser_ && !parser_->IsValid(); }

  // Null when nothing has been parsed.
  JsonValuePtr Root() const { return parser_ ? parser_->Root() : nullptr; }

 private:
  std::unique_ptr<JsonParser> parser_;
};

// A reader is false, and leaves its output alone, unless it finds a value of exactly its type.
// An array that it hands out stays the document's.
bool JsonGetStringAtPath(const JsonDocument& document, std::string_view path, std::string& out);
bool JsonGetInt64AtPath(const JsonDocument& document, std::string_view path, int64_t& out);
bool JsonGetBoolAtPath(const JsonDocument& document, std::string_view path, bool& out);
bool JsonGetDoubleAtPath(const JsonDocument& document, std::string_view path, double& out);
bool JsonGetArrayAtPath(const JsonDocument& document, std::string_view path, const JsonArray*& out);

// kNone when the path leads nowhere.
JsonType JsonGetTypeAtPath(const JsonDocument& document, std::string_view path);
// 0 for anything but an array.
size_t JsonGetArrayLengthAtPath(const JsonDocument& document, std::string_view path);

// These add the members of an object to the maps; the first skips all other types.
bool JsonGetMembersAtPath(const JsonDocument& document, std::string_view path,
                          std::map<std::string, std::string>& strings,
                          std::map<std::string, int64_t>& integers);
bool JsonGetMemberTypesAtPath(const JsonDocument& document, std::string_view path,
                              std::map<std::string, JsonType>& types);

// Here the path starts at an element of one of the document's arrays.
bool JsonGetStringInElement(const JsonDocument& document, std::string_view path,
                            const JsonArray& array, int32_t index, std::string& out);
// Hands out the low 32 bits.
bool JsonGetInt32InElement(const JsonDocument& document, std::string_view path,
                           const JsonArray& array, int32_t index, int32_t& out);
bool JsonGetBoolInElement(const JsonDocument& document, std::string_view path,
                          const JsonArray& array, int32_t index, bool& out);
bool JsonGetDoubleInElement(const JsonDocument& document, std::string_view path,
                            const JsonArray& array, int32_t index, double& out);
bool JsonGetArrayInElement(const JsonDocument& document, std::string_view path,
                           const JsonArray& array, int32_t index, const JsonArray*& out);

// The element itself.
bool JsonElementString(const JsonArray& array, int32_t index, std::string& out);
bool JsonElementDouble(const JsonArray& array, int32_t index, double& out);
bool JsonGetObjectOfElement(const JsonArray& array, int32_t index, JsonObject& out);

// These make what is missing of the path. False when a value of another type is in the way.
bool JsonSetBoolAtPath(JsonDocument& document, std::string_view path, bool value);
bool JsonSetStringAtPath(JsonDocument& document, std::string_view path, std::string_view value);

}  // namespace veltr

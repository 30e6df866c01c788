#include "json/json_document.h"

#include <utility>

#include "json/json_path.h"

namespace veltr {
namespace {

JsonValuePtr Resolve(JsonValuePtr start, std::string_view path) {
  JsonPathCursor cursor(path);
  return JsonResolvePath(cursor, std::move(start));
}

JsonValuePtr Element(const JsonArray& array, int32_t index) {
  return index >= 0 && std::cmp_less(index, array.size()) ? array[index] : nullptr;
}

JsonValuePtr InElement(const JsonDocument& document, std::string_view path, const JsonArray& array,
                       int32_t index) {
  return document.Root() ? Resolve(Element(array, index), path) : nullptr;
}

template <typename Payload>
bool SetAtPath(JsonDocument& document, std::string_view path, JsonType type, Payload payload) {
  JsonPathCursor cursor(path);
  const JsonValuePtr value = JsonResolvePathCreate(cursor, document.Root(), type);
  if (JsonTypeOf(value) != type) return false;
  value->Set(std::move(payload));
  return true;
}

}  // namespace

void JsonDocument::Parse(std::string_view text, JsonParseOption option) {
  Reset();
  parser_ = std::make_unique<JsonParser>(text, option);
}

bool JsonGetStringAtPath(const JsonDocument& document, std::string_view path, std::string& out) {
  return JsonValueAsString(Resolve(document.Root(), path), out);
}

bool JsonGetInt64AtPath(const JsonDocument& document, std::string_view path, int64_t& out) {
  return JsonValueAsInt64(Resolve(document.Root(), path), out);
}

bool JsonGetBoolAtPath(const JsonDocument& document, std::string_view path, bool& out) {
  return JsonValueAsBool(Resolve(document.Root(), path), out);
}

bool JsonGetDoubleAtPath(const JsonDocument& document, std::string_view path, double& out) {
  return JsonValueAsDouble(Resolve(document.Root(), path), out);
}

bool JsonGetArrayAtPath(const JsonDocument& document, std::string_view path,
                        const JsonArray*& out) {
  return JsonValueAsArray(Resolve(document.Root(), path), out);
}

JsonType JsonGetTypeAtPath(const JsonDocument& document, std::string_view path) {
  return JsonTypeOf(Resolve(document.Root(), path));
}

size_t JsonGetArrayLengthAtPath(const JsonDocument& document, std::string_view path) {
  const JsonArray* array = nullptr;
  return JsonGetArrayAtPath(document, path, array) ? array->size() : 0;
}

bool JsonGetMembersAtPath(const JsonDocument& document, std::string_view path,
                          std::map<std::string, std::string>& strings,
                          std::map<std::string, int64_t>& integers) {
  JsonObject members;
  if (!JsonValueAsObject(Resolve(document.Root(), path), members)) return false;
  for (const auto& [name, value] : members) {
    if (std::string text; JsonValueAsString(value, text)) strings[name] = std::move(text);
    if (int64_t integer = 0; JsonValueAsInt64(value, integer)) integers[name] = integer;
  }
  return true;
}

bool JsonGetMemberTypesAtPath(const JsonDocument& document, std::string_view path,
                              std::map<std::string, JsonType>& types) {
  JsonObject members;
  if (!JsonValueAsObject(Resolve(document.Root(), path), members)) return false;
  for (const auto& [name, value] : members) types[name] = JsonTypeOf(value);
  return true;
}

bool JsonGetStringInElement(const JsonDocument& document, std::string_view path,
                            const JsonArray& array, int32_t index, std::string& out) {
  return JsonValueAsString(InElement(document, path, array, index), out);
}

bool JsonGetInt32InElement(const JsonDocument& document, std::string_view path,
                           const JsonArray& array, int32_t index, int32_t& out) {
  int64_t integer = 0;
  if (!JsonValueAsInt64(InElement(document, path, array, index), integer)) return false;
  out = static_cast<int32_t>(integer);
  return true;
}

bool JsonGetBoolInElement(const JsonDocument& document, std::string_view path,
                          const JsonArray& array, int32_t index, bool& out) {
  return JsonValueAsBool(InElement(document, path, array, index), out);
}

bool JsonGetDoubleInElement(const JsonDocument& document, std::string_view path,
                            const JsonArray& array, int32_t index, double& out) {
  return JsonValueAsDouble(InElement(document, path, array, index), out);
}

bool JsonGetArrayInElement(const JsonDocument& document, std::string_view path,
                           const JsonArray& array, int32_t index, const JsonArray*& out) {
  return JsonValueAsArray(InElement(document, path, array, index), out);
}

bool JsonElementString(const JsonArray& array, int32_t index, std::string& out) {
  return JsonValueAsString(Element(array, index), out);
}

bool JsonElementDouble(const JsonArray& array, int32_t index, double& out) {
  return JsonValueAsDouble(Element(array, index), out);
}

bool JsonGetObjectOfElement(const JsonArray& array, int32_t index, JsonObject& out) {
  return JsonValueAsObject(Element(array, index), out);
}

bool JsonSetBoolAtPath(JsonDocument& document, std::string_view path, bool value) {
  return SetAtPath(document, path, JsonType::kBool, value);
}

bool JsonSetStringAtPath(JsonDocument& document, std::string_view path, std::string_view value) {
  return SetAtPath(document, path, JsonType::kString, std::string(value));
}

}  // namespace veltr

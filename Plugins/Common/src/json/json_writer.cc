#include "json/json_writer.h"

#include "host/frame.h"
#include "host/handles.h"
#include "host/tables.h"
#include "json/escapes.h"
#include "json/json_value.h"
#include "platform/morvane/qs_extra.h"
#include "strings/characters.h"
#include "strings/dual_string.h"

namespace veltr {
namespace {

constexpr char kKey[] = "key";
constexpr char kValue[] = "value";
constexpr char kIsArray[] = "isArray";

std::string Quoted(std::string_view text) { return '"' + JsonEscapeString(text) + '"'; }

std::string QuotedCabinetString(const char* text) {
  if (!IsMarked(text)) return Quoted(text);
  return Quoted(TextToUtf8(UniqueText(gQSExtraHFT->texts.FromPdfText(text)).get()));
}

// The entries are written after the enumeration, so that no host error has to cross it.
std::vector<const char*> KeysOfNestedCabinets(QSCabinet cabinet) {
  using Keys = std::vector<const char*>;
  Keys keys;
  keys.reserve(gQSExtraHFT->cabinets.Count(cabinet));
  const auto collect = [](QSCabinet, const char* key, CabinetType type, void* found) -> QSBool {
    if (type == CabinetType::kCabinet) static_cast<Keys*>(found)->push_back(key);
    return true;
  };
  gQSExtraHFT->cabinets.Enumerate(cabinet, collect, &keys);
  return keys;
}

std::string ContainerText(QSCabinet cabinet, JsonPlace place, int depth) {
  if (depth >= kJsonMaxDepth) RaiseHostError(kHostErrBadParameter);
  std::string entries;
  for (const char* key : KeysOfNestedCabinets(cabinet)) {
    const std::optional<std::string> entry =
        CabinetEntryToJsonText(gQSExtraHFT->cabinets.GetCabinet(cabinet, key), place, depth + 1);
    if (!entry) continue;
    if (!entries.empty()) entries += ", ";
    entries += *entry;
  }
  return place == JsonPlace::kElement ? "[ " + entries + " ]" : "{ " + entries + " }";
}

std::optional<std::string> ValueText(QSCabinet entry, int depth) {
  const CabinetOps& cabinets = gQSExtraHFT->cabinets;
  switch (cabinets.GetType(entry, kValue)) {
    case CabinetType::kNull: return "null";
    case CabinetType::kBool: return cabinets.GetBool(entry, kValue, false) ? "true" : "false";
    case CabinetType::kInt: return CabinetJsonFormat(cabinets.GetInt(entry, kValue, 0));
    case CabinetType::kInt64: return CabinetJsonFormat(cabinets.GetInt64(entry, kValue, 0));
    case CabinetType::kString: return QuotedCabinetString(cabinets.GetString(entry, kValue));
    case CabinetType::kCabinet: {
      QSCabinet nested = cabinets.GetCabinet(entry, kValue);
      const bool isArray = cabinets.GetBool(nested, kIsArray, false);
      return ContainerText(nested, isArray ? JsonPlace::kElement : JsonPlace::kMember, depth);
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::string JsonEscapeString(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    if (const size_t index = kJsonEscapedBytes.find(byte); index != std::string_view::npos) {
      escaped += {'\\', kJsonEscapeLetters[index]};
    } else if (IsJsonControl(byte)) {
      escaped += {'\\', 'u', '0', '0', kLowerHexDigits[byte / 16], kLowerHexDigits[byte % 16]};
    } else {
      escaped += byte;
    }
  }
  return escaped;
}

std::string KeyValueListToJsonText(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) {
    text += text.empty() ? '{' : ',';
    text += Quoted(key) + ": " + Quoted(value);
  }
  if (!text.empty()) text += '}';
  return text;
}

std::string CabinetToJsonText(QSCabinet cabinet) {
  return ContainerText(cabinet, JsonPlace::kMember, 0);
}

std::optional<std::string> CabinetEntryToJsonText(QSCabinet entry, JsonPlace place, int depth) {
  std::optional<std::string> value = ValueText(entry, depth);
  if (!value || place == JsonPlace::kElement) return value;
  const char* key = gQSExtraHFT->cabinets.GetString(entry, kKey);
  if (!key) return std::nullopt;
  return QuotedCabinetString(key) + ": " + *value;
}

std::string CabinetJsonFormat(int64_t value) { return std::to_string(value); }

}  // namespace veltr

#include "json/json_cabinet.h"

#include <cstdlib>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/core.h"
#include "platform/morvane/qs_extra.h"
#include "strings/numbers.h"
#include "strings/string_utils.h"

namespace veltr {
namespace {

const CabinetOps& Cabinets() { return gQSExtraHFT->cabinets; }

// A new cabinet, filled by `put(cabinet, index, name, child)`. An element's name is null.
template <typename Put>
UniqueCabinet ConvertChildren(const JsonValuePtr& parent, int depth, Put put) {
  if (depth >= kJsonMaxDepth) RaiseHostError(kHostErrBadParameter);
  UniqueCabinet cabinet = NewCabinet();
  size_t index = 0;
  if (JsonTypeOf(parent) == JsonType::kObject) {
    for (const auto& [name, member] : *parent->As<JsonObject>()) {
      put(cabinet.get(), std::to_string(index++), &name, member);
    }
  } else if (JsonTypeOf(parent) == JsonType::kArray) {
    for (const JsonValuePtr& element : *parent->As<JsonArray>()) {
      put(cabinet.get(), std::to_string(index++), nullptr, element);
    }
  }
  return cabinet;
}

UniqueCabinet NumberedCabinet(const JsonValuePtr& parent, int depth);

void PutValue(QSCabinet cabinet, const char* key, const JsonValuePtr& value, int depth) {
  switch (JsonTypeOf(value)) {
    case JsonType::kString: return PutStringCopy(cabinet, key, *value->As<std::string>());
    case JsonType::kDouble: return Cabinets().PutReal(cabinet, key, *value->As<double>());
    case JsonType::kInteger:
      return Cabinets().PutInt(cabinet, key, static_cast<int32_t>(*value->As<int64_t>()));
    case JsonType::kObject:
    case JsonType::kArray:
      return HandOver(Cabinets().PutCabinet, NumberedCabinet(value, depth), cabinet, key);
    case JsonType::kBool: return Cabinets().PutBool(cabinet, key, *value->As<bool>());
    case JsonType::kNull: return Cabinets().PutNull(cabinet, key);
    case JsonType::kNone: return;
  }
}

UniqueCabinet NumberedCabinet(const JsonValuePtr& parent, int depth) {
  const auto put = [depth](QSCabinet cabinet, const std::string& index, const std::string* name,
                           const JsonValuePtr& child) {
    if (name) PutStringCopy(cabinet, (index + ":key").c_str(), *name);
    PutValue(cabinet, (index + ":value").c_str(), child, depth + 1);
    if (JsonTypeOf(child) == JsonType::kArray) {
      Cabinets().PutBool(cabinet, (index + ":isArray").c_str(), true);
    }
  };
  return ConvertChildren(parent, depth, put);
}

void PutTextAs(char letter, QSCabinet cabinet, const char* key, const std::string& text) {
  switch (letter) {
    case 'a': return Cabinets().PutAtom(cabinet, key, gCoreHFT->atoms.FromString(text.c_str()));
    case 'b': return Cabinets().PutBool(cabinet, key, text == "true");
    case 'd': return Cabinets().PutReal(cabinet, key, std::strtod(text.c_str(), nullptr));
    case 'i':
    case 'u': return Cabinets().PutInt(cabinet, key, StrToIntOrRaise(text.c_str()));
    case 's': return PutStringCopy(cabinet, key, text);
    case 't': return HandOver(Cabinets().PutText, TextFromUtf8(text), cabinet, key);
    default: return;
  }
}

struct TypedConverter {
  UniqueCabinet Convert(const JsonValuePtr& parent, char elementLetter, int depth) const {
    const auto put = [&](QSCabinet cabinet, const std::string& index, const std::string* member,
                         const JsonValuePtr& child) {
      if (!member) return Put(elementLetter, cabinet, ("key" + index).c_str(), child, depth + 1);
      std::string key =
          name ? name(*member) : StringUtils::Substr(*member, 1, StringUtils::kNoPosition);
      Put(letter ? letter(*member) : (*member)[0], cabinet, key.c_str(), child, depth + 1);
      if (clear) clear(key);
    };
    return ConvertChildren(parent, depth, put);
  }

  void Put(char code, QSCabinet cabinet, const char* key, const JsonValuePtr& value,
           int depth) const {
    const JsonType type = JsonTypeOf(value);
    if (type == JsonType::kArray || (type == JsonType::kObject && code == 'c')) {
      HandOver(Cabinets().PutCabinet, Convert(value, code, depth), cabinet, key);
    } else if (code == 'n') {
      Cabinets().PutNull(cabinet, key);
    } else if (type == JsonType::kString) {
      PutTextAs(code, cabinet, key, *value->As<std::string>());
    }
  }

  JsonNameProc name;
  JsonLetterProc letter;
  JsonClearProc clear;
};

}  // namespace

UniqueCabinet JsonTreeToCabinet(const JsonValuePtr& value) { return NumberedCabinet(value, 0); }

UniqueCabinet JsonDocumentToCabinet(const JsonDocument& document) {
  return JsonTreeToCabinet(document.Root());
}

UniqueCabinet JsonToTypedCabinet(const JsonValuePtr& value, JsonNameProc name,
                                 JsonLetterProc letter, JsonClearProc clear) {
  return TypedConverter{name, letter, clear}.Convert(value, 'c', 0);
}

UniqueCabinet JsonDocumentToTypedCabinet(const JsonDocument& document, JsonNameProc name,
                                         JsonLetterProc letter, JsonClearProc clear) {
  return JsonToTypedCabinet(document.Root(), name, letter, clear);
}

}  // namespace veltr

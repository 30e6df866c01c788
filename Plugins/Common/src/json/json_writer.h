// Writing JSON text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/morvane/types.h"

namespace veltr {

// What goes between the quotes of a JSON string.
std::string JsonEscapeString(std::string_view text);

// An object of strings; the empty text for an empty list.
std::string KeyValueListToJsonText(const std::vector<std::pair<std::string, std::string>>& pairs);

// An object, from a cabinet whose entries are cabinets with a "key" and a "value". A value that is
// a cabinet is built the same way, and is an array, which needs no keys, when its "isArray" is
// true. Entries of any other shape are skipped. Too deep a nesting raises kHostErrBadParameter.
std::string CabinetToJsonText(QSCabinet cabinet);

enum class JsonPlace { kMember, kElement };

// One such entry, within `depth` objects and arrays; nothing when it is to be skipped.
std::optional<std::string> CabinetEntryToJsonText(QSCabinet entry, JsonPlace place, int depth);

// A 64-bit value in decimal.
std::string CabinetJsonFormat(int64_t value);

}  // namespace veltr

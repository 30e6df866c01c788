// From JSON trees to the host's cabinets. Anything but an object or an array gives an empty one,
// and too deep a nesting raises kHostErrBadParameter.
#pragma once

#include <string>

#include "host/handles.h"
#include "json/json_document.h"
#include "json/json_value.h"

namespace veltr {

// The Nth member, from 0, becomes "N:key" and "N:value", and the Nth element "N:value". A value
// that is an array also gets "N:isArray". Integers keep their low 32 bits.
UniqueCabinet JsonTreeToCabinet(const JsonValuePtr& value);
UniqueCabinet JsonDocumentToCabinet(const JsonDocument& document);

// How a member's name gives its cabinet key and its type letter. By default the letter comes first
// and the key is the rest.
using JsonNameProc = std::string (*)(const std::string& memberName);
using JsonLetterProc = char (*)(const std::string& memberName);
// Is handed each key once its member has been stored.
using JsonClearProc = void (*)(std::string& key);

// Members hold texts, and their letters say what to make of them: a an atom, b a boolean,
// d a double, i and u an integer, s a string, t a host text. An n is a null entry, and a c is an
// object of such members. An array becomes a cabinet with the keys "key0", "key1" and so on, whose
// values take the array's letter. Anything else is skipped.
UniqueCabinet JsonToTypedCabinet(const JsonValuePtr& value, JsonNameProc name = nullptr,
                                 JsonLetterProc letter = nullptr, JsonClearProc clear = nullptr);
UniqueCabinet JsonDocumentToTypedCabinet(const JsonDocument& document, JsonNameProc name = nullptr,
                                         JsonLetterProc letter = nullptr,
                                         JsonClearProc clear = nullptr);

}  // namespace veltr

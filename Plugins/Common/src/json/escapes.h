// The escapes of JSON strings, for the parser and the writer alike.
#pragma once

#include <string_view>

namespace veltr {

// A backslash and the Nth letter stand for the Nth byte.
inline constexpr std::string_view kJsonEscapeLetters = "\"/\\bfnrt";
inline constexpr std::string_view kJsonEscapedBytes = "\"/\\\b\f\n\r\t";

// Such a byte may appear in a string only as an escape.
constexpr bool IsJsonControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

}  // namespace veltr

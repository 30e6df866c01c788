#pragma once

#include <string>
#include <string_view>

namespace veltr {

// The standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);

// Padding is optional. Nothing is rejected: a character outside the alphabet gives some bits.
std::string Base64Decode(std::string_view text);

namespace VELTRUtils {

// Escapes all but ASCII letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace VELTRUtils
}  // namespace veltr

// The Windows code pages, by their numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// Bytes that the code page does not define become some replacement character.
std::u16string DecodeCodePage(std::string_view bytes, uint32_t codePage);

// Nothing when the code page lacks one of the characters.
std::optional<std::string> EncodeCodePage(std::u16string_view units, uint32_t codePage);

}  // namespace os

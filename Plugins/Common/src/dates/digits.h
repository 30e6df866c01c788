// For the parsers of this folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "strings/characters.h"

namespace veltr {

// Takes a number of exactly `count` digits, four at most, off the head of `text`.
inline std::optional<int16_t> TakeDigits(std::string_view& text, size_t count) {
  if (text.size() < count) return std::nullopt;
  int value = 0;
  for (const char digit : text.substr(0, count)) {
    if (!IsAsciiDigit(digit)) return std::nullopt;
    value = value * 10 + digit - '0';
  }
  text.remove_prefix(count);
  return static_cast<int16_t>(value);
}

}  // namespace veltr

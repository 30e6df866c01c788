// Classes of characters. None depends on the locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace veltr {

constexpr bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Char>
constexpr Char ToAsciiLower(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

constexpr bool IsAsciiLetter(char c) { return ToAsciiLower(c) >= 'a' && ToAsciiLower(c) <= 'z'; }

constexpr bool IsHexDigit(char c) {
  return IsAsciiDigit(c) || (ToAsciiLower(c) >= 'a' && ToAsciiLower(c) <= 'f');
}

inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";
inline constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";

// What UTF-16 text is trimmed of. This is not Unicode's White_Space.
bool UCSIsSpace(uint32_t c);

// The ASCII, the ideographic and the full-width comma.
bool IsCommaChar(uint32_t c);

// Beyond ASCII: the Arabic-Indic, the extended Arabic-Indic and the Devanagari digits.
bool IsDigitChar(uint32_t c, bool asciiOnly);

// For a quotation mark, true and the mark that pairs with it.
bool MatchingQuote(uint32_t c, uint32_t* partner);

bool IsSurrogate(char16_t unit);
uint32_t JoinSurrogates(char16_t high, char16_t low);
// Does nothing for a code point that fits one unit, or without both outputs.
void SplitToSurrogates(uint32_t codePoint, char16_t* high, char16_t* low);

}  // namespace veltr

#include "strings/characters.h"

#include <algorithm>
#include <utility>

namespace veltr {
namespace {

constexpr std::u32string_view kSpaces =
    U"\x01\x02\x03\x04\x05\x06\x07\x08\t\n\r \u00A0\u2001\u2002\u2003\u2007\u2008\u2009\u200A"
    U"\u200B\u3000\uE009\uFEFF\uFF01\uFF9F";
constexpr std::u32string_view kCommas = U",\u3001\uFF0C";
constexpr std::u32string_view kZeroDigits = U"0\u0660\u06F0\u0966";

constexpr std::pair<char32_t, char32_t> kQuotePairs[] = {
    {U'"', U'"'},           {U'\'', U'\''},         {U'\u00AB', U'\u00BB'}, {U'\u2018', U'\u2019'},
    {U'\u201A', U'\u201B'}, {U'\u201C', U'\u201D'}, {U'\u201E', U'\u201F'}, {U'\u2039', U'\u203A'},
};

constexpr uint32_t kFirstHighSurrogate = 0xD800;
constexpr uint32_t kFirstLowSurrogate = 0xDC00;
constexpr uint32_t kLastSurrogate = 0xDFFF;
constexpr uint32_t kFirstPairedCodePoint = 0x10000;
constexpr uint32_t kSurrogatesPerHalf = 0x400;

}  // namespace

bool UCSIsSpace(uint32_t c) { return kSpaces.find(c) != std::u32string_view::npos; }

bool IsCommaChar(uint32_t c) { return kCommas.find(c) != std::u32string_view::npos; }

bool IsDigitChar(uint32_t c, bool asciiOnly) {
  const std::u32string_view zeros = asciiOnly ? kZeroDigits.substr(0, 1) : kZeroDigits;
  return std::any_of(zeros.begin(), zeros.end(),
                     [c](char32_t zero) { return c >= zero && c <= zero + 9; });
}

bool MatchingQuote(uint32_t c, uint32_t* partner) {
  for (const auto& [opening, closing] : kQuotePairs) {
    if (c != opening && c != closing) continue;
    if (partner) *partner = c == opening ? closing : opening;
    return true;
  }
  return false;
}

bool IsSurrogate(char16_t unit) { return unit >= kFirstHighSurrogate && unit <= kLastSurrogate; }

uint32_t JoinSurrogates(char16_t high, char16_t low) {
  return kFirstPairedCodePoint + (high - kFirstHighSurrogate) * kSurrogatesPerHalf +
         (low - kFirstLowSurrogate);
}

void SplitToSurrogates(uint32_t codePoint, char16_t* high, char16_t* low) {
  if (codePoint < kFirstPairedCodePoint || !high || !low) return;
  const uint32_t offset = codePoint - kFirstPairedCodePoint;
  *high = static_cast<char16_t>(kFirstHighSurrogate | offset / kSurrogatesPerHalf);
  *low = static_cast<char16_t>(kFirstLowSurrogate | offset % kSurrogatesPerHalf);
}

}  // namespace veltr

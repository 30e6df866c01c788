// TextWrapper: searching, parsing and editing, on the text's UTF-16 units.

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "host/tables.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/qs_extra.h"
#include "platform/os/invalid_parameter.h"
#include "strings/characters.h"
#include "strings/dual_edit.h"
#include "strings/numbers.h"
#include "text/text_wrapper.h"

namespace veltr {
namespace {

constexpr uint32_t kDigitZeros[] = {0x30,  0x660,  0x6F0,  0x966,  0x9E6,  0xA66, 0xAE6,
                                    0xB66, 0xBE6,  0xC66,  0xCE6,  0xD66,  0xE50, 0xED0,
                                    0xF20, 0x1040, 0x1368, 0x17E0, 0x1810, 0xFF10};
// These two scripts have the digits 1 to 9 only.
constexpr uint32_t kTamilZero = 0xBE6;
constexpr uint32_t kEthiopicZero = 0x1368;

bool IsDigitZero(uint32_t codePoint) {
  return std::find(std::begin(kDigitZeros), std::end(kDigitZeros), codePoint) !=
         std::end(kDigitZeros);
}

bool LacksZero(uint32_t zero) { return zero == kTamilZero || zero == kEthiopicZero; }

// Valid until the text changes.
std::u16string_view UnitsOf(QSText text) {
  return text ? gQSExtraHFT->texts.GetUnicode(text) : u"";
}

uint32_t ByteLength(std::u16string_view units) {
  return static_cast<uint32_t>(units.size() * sizeof(char16_t));
}

int32_t ByteOffset(size_t index) { return static_cast<int32_t>(index * sizeof(char16_t)); }

// Nothing for an offset outside the text.
std::optional<size_t> IndexAt(int32_t byteOffset, std::u16string_view units) {
  if (byteOffset < 0 || static_cast<uint32_t>(byteOffset) >= ByteLength(units)) return std::nullopt;
  return static_cast<size_t>(byteOffset) / sizeof(char16_t);
}

void Rewrite(QSText text, std::u16string_view units) {
  gQSExtraHFT->texts.SetSizedUnicode(text, units.data(), ByteLength(units),
                                     UnicodeForm::kUtf16HostOrder);
}

void SetUnits(TextWrapper& wrapper, const std::u16string& units) {
  wrapper.SetUTF16(units.c_str(), 0, UnicodeForm::kUtf16HostOrder);
}

// The index of `pattern` from `from` on, by the host's search.
std::optional<size_t> Search(std::u16string_view units, size_t from, std::u16string_view pattern) {
  const char16_t* found =
      gCoreToolHFT->unicode.Find(units.data() + from, static_cast<uint32_t>(units.size() - from),
                                 pattern.data(), static_cast<uint32_t>(pattern.size()));
  return found ? std::optional<size_t>(found - units.data()) : std::nullopt;
}

template <typename Integer>
void AppendInteger(TextWrapper& wrapper, Integer value, int radix) {
  constexpr int kDecimal = 10;
  constexpr int kLargestRadix = 36;
  using Bits = std::make_unsigned_t<Integer>;

  os::InstallInvalidParameterHandler(nullptr);
  if (radix < 2 || radix > kLargestRadix) return;
  char digits[std::numeric_limits<Bits>::digits + 2] = {};
  if (radix == kDecimal) {
    std::to_chars(std::begin(digits), std::end(digits), value);
  } else {
    std::to_chars(std::begin(digits), std::end(digits), static_cast<Bits>(value), radix);
  }
  TextWrapper number(nullptr);
  number.SetEncoded(digits, TextKind::kPdfText);
  wrapper.Append(number.text);
}

// Null text becomes empty text, which the host's entries can take.
TextWrapper WithText(TextWrapper wrapper) {
  wrapper.CreateIfNone();
  return wrapper;
}

}  // namespace

uint32_t TextWrapper::UnitCount() const { return static_cast<uint32_t>(UnitsOf(text).size()); }

char16_t TextWrapper::CharAt(uint32_t index) const {
  const std::u16string_view units = UnitsOf(text);
  return index < units.size() ? units[index] : u'\0';
}

int32_t TextWrapper::Find(const TextWrapper& other) const {
  if (!text || !other.text) return -1;
  const size_t index = UnitsOf(text).find(UnitsOf(other.text));
  return index == std::u16string_view::npos ? -1 : static_cast<int32_t>(index);
}

int32_t TextWrapper::ToInt() const {
  constexpr char16_t kLastAscii = 0x7F;
  std::string ascii;
  for (const char16_t unit : UnitsOf(text)) {
    if (unit > kLastAscii) break;
    ascii += static_cast<char>(unit);
  }
  return StrToIntOrRaise(ascii.c_str());
}

TextWrapper& TextWrapper::Append(QSText other) {
  const TextOps& texts = gQSExtraHFT->texts;
  if (!other || texts.IsEmpty(other)) return *this;
  if (text) {
    texts.Append(text, other);
  } else {
    text = texts.Duplicate(other);
  }
  return *this;
}

TextWrapper TextWrapper::operator+(const TextWrapper& other) const {
  TextWrapper sum(*this);
  sum.Append(other.text);
  return sum;
}

void TextWrapper::AppendSigned32(int32_t value, int radix) { AppendInteger(*this, value, radix); }
void TextWrapper::AppendSigned64(int64_t value, int radix) { AppendInteger(*this, value, radix); }

void TextWrapper::AppendUnsigned32(uint32_t value, int radix) {
  AppendInteger(*this, value, radix);
}

void TextWrapper::AppendUnsigned64(uint64_t value, int radix) {
  AppendInteger(*this, value, radix);
}

void TextWrapper::Replace(const TextWrapper& pattern, const TextWrapper& replacement) {
  if (!text || !pattern.text) return;
  gQSExtraHFT->texts.Replace(text, pattern.text, WithText(replacement).text);
}

void TextWrapper::ReplaceCharacter(uint32_t codePoint, const TextWrapper& replacement) {
  if (text) gQSExtraHFT->texts.ReplaceCharacter(text, codePoint, WithText(replacement).text);
}

void TextWrapper::NormalizeLineEnds() {
  if (!text) return;
  const std::u16string_view units = UnitsOf(text);
  std::u16string normalized;
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i] != u'\r' && units[i] != u'\n') {
      normalized += units[i];
      continue;
    }
    normalized += u"\r\n";
    const std::u16string_view pair = units.substr(i, 2);
    if (pair == u"\r\n" || pair == u"\n\r") ++i;
  }
  Rewrite(text, normalized);
}

void TextWrapper::ConvertDigits(uint32_t fromZero, uint32_t toZero) {
  if (!text || fromZero == toZero || !IsDigitZero(fromZero) || !IsDigitZero(toZero)) return;
  std::u16string units(UnitsOf(text));
  for (char16_t& unit : units) {
    const uint32_t digit = unit - fromZero;
    if (digit > 9 || (digit == 0 && LacksZero(fromZero))) continue;
    unit = digit == 0 && LacksZero(toZero) ? u'0' : static_cast<char16_t>(toZero + digit);
  }
  Rewrite(text, units);
}

void TextWrapper::TrimWhiteSpace(bool removeAll) {
  std::u16string units(UnitsOf(text));
  if (removeAll ? UCSRemoveSpaces(units.data()) : UCSTrimSpaces(units.data())) {
    SetUnits(*this, units);
  } else {
    Release(/*notify=*/false);
  }
}

int32_t TextWrapper::ExtractBetween(int32_t byteOffset, const TextWrapper& start,
                                    const TextWrapper& end, TextWrapper& out) const {
  // Copies, since `out` may be any of the three.
  const std::u16string units(UnitsOf(text));
  const std::u16string opening(UnitsOf(start.text));
  const std::u16string closing(UnitsOf(end.text));
  out.Release(/*notify=*/true);

  std::optional<size_t> opened = IndexAt(byteOffset, units);
  if (opened && !opening.empty()) opened = Search(units, *opened, opening);
  if (!opened) return 0;

  const size_t first = *opened + opening.size();
  const auto closed = closing.empty() ? std::nullopt : Search(units, first, closing);
  SetUnits(out, units.substr(first, closed.value_or(units.size()) - first));
  return ByteOffset(closed ? *closed + closing.size() : units.size());
}

bool TextWrapper::NextToken(int32_t* byteOffset, TextWrapper& out) const {
  const std::u16string units(UnitsOf(text));
  out.Release(/*notify=*/true);
  const std::optional<size_t> first = IndexAt(*byteOffset, units);
  if (!first) return false;

  size_t i = *first;
  while (i < units.size() && UCSIsSpace(units[i])) ++i;
  std::u16string token;
  for (bool quoted = false; i < units.size() && (quoted || units[i] != u','); ++i) {
    if (units[i] == u'"') {
      quoted = !quoted;
    } else if (units[i] == u'\\') {
      ++i;
    } else {
      token += units[i];
    }
  }
  *byteOffset = ByteOffset(std::min(i + 1, units.size()));

  while (!token.empty() && UCSIsSpace(token.back())) token.pop_back();
  if (token.empty()) return false;
  SetUnits(out, token);
  return true;
}

}  // namespace veltr

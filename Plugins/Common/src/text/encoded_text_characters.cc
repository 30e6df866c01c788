// Reading a text by characters.
#include <algorithm>
#include <optional>
#include <string>

#include "strings/characters.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr int32_t kNoOffset = -1;
constexpr uint8_t kLastAscii = 0x7F;

// Callers count offsets from the start of the buffer, mark included, while a position in Content
// starts behind the mark.
int32_t OffsetOf(const Text* text, size_t at) { return static_cast<int32_t>(MarkSize(text) + at); }

// Nothing unless a unit of the content begins at `offset`.
std::optional<size_t> PositionOf(const Text* text, int32_t offset) {
  // Turns away negative offsets and those inside the mark before the unsigned subtraction could
  // wrap.
  if (offset < OffsetOf(text, 0)) return std::nullopt;
  const Content content(text);
  const size_t at = static_cast<size_t>(offset) - MarkSize(text);
  return at < content.End() && at % content.width == 0 ? std::optional(at) : std::nullopt;
}

// `at` must lie before the end of the content. Bytes beyond ASCII are read in the PDF text
// charset, whatever the tag of the text is.
uint32_t CodePointAt(const Content& content, size_t at) {
  const char* first = &content.bytes[at];
  if (content.width == kNarrow) {
    const auto byte = static_cast<uint8_t>(*first);
    if (byte <= kLastAscii) return byte;
    return FromBigEndian(ToUtf16({first, 1}, kCharsetPdfText))[0];
  }
  const char16_t unit = units::BigEndian(first);
  if (content.SplitsPair(at + kWide)) return JoinSurrogates(unit, units::BigEndian(first + kWide));
  // A high surrogate as the very last unit reads as 0; other unpaired surrogates come back as they
  // are.
  return content.IsHighSurrogate(at) && at + kWide == content.End() ? 0 : unit;
}

uint32_t CodePointAtOffset(const Text* text, int32_t offset) {
  const std::optional<size_t> at = PositionOf(text, offset);
  return at ? CodePointAt(Content(text), *at) : 0;
}

// Where the character begins that the unit at `at` belongs to.
size_t StartOfChar(const Content& content, size_t at) {
  return content.SplitsPair(at) ? at - kWide : at;
}

}  // namespace

std::u32string encoded::CodePointsOf(const Text* text) {
  const Content content(text);
  std::u32string codePoints;
  for (size_t at = 0; at < content.End(); at = content.Next(at)) {
    codePoints += static_cast<char32_t>(CodePointAt(content, at));
  }
  return codePoints;
}

// Differs from IsBlank in that a leading zero unit also counts as empty, and so does UTF-16 with a
// single stray byte behind the mark, which IsBlank takes for content.
bool Text::IsEmpty(const Text* text) {
  const Content content(text);
  return content.bytes.empty() || units::IsEnd(content.bytes.data(), content.width);
}

bool Text::IsBlank(const Text* text) { return AllBytes(text).size() <= MarkSize(text); }

int32_t Text::CharCount(const Text* text) {
  const Content content(text);
  int32_t count = 0;
  for (size_t at = 0; at < content.End(); at = content.Next(at)) ++count;
  return count;
}

// `state` says where to start counting and, on success, is moved behind the character found, so
// index 0 in repeated calls walks through the text. In the UTF-16 text "ab", index 1 from state 0
// gives offset 4 and leaves 6 in `state`. A failed search leaves it alone.
int32_t Text::OffsetOfChar(const Text* text, int32_t index, int32_t* state) {
  int32_t offset = state ? *state : 0;
  // Lets a caller start from 0 without knowing about the mark.
  if (IsUtf16(text)) offset = std::max(offset, OffsetOf(text, 0));
  const std::optional<size_t> start = PositionOf(text, offset);
  if (!start || index < 0) return kNoOffset;

  const Content content(text);
  const size_t at = content.Skip(index, *start);
  if (at == content.End()) return kNoOffset;
  if (state) *state = OffsetOf(text, content.Next(at));
  return OffsetOf(text, at);
}

uint32_t Text::CharAt(const Text* text, int32_t index) {
  // An index out of range becomes kNoOffset, which PositionOf refuses, so the result is 0, the
  // same as for a zero unit.
  return CodePointAtOffset(text, OffsetOfChar(text, index, nullptr));
}

// `offset` is moved behind the character read; once it reaches the end, the next call returns
// false. The mark is not skipped here: a walk through UTF-16 has to begin at FirstCharOffset.
bool Text::NextChar(const Text* text, uint32_t* codePoint, int32_t* offset) {
  const std::optional<size_t> at = offset ? PositionOf(text, *offset) : std::nullopt;
  if (!at || !codePoint) return false;
  const Content content(text);
  *codePoint = CodePointAt(content, *at);
  *offset = OffsetOf(text, content.Next(*at));
  return true;
}

// Reads the character that `offset` lies in, not the one before it, and then moves to the last
// unit of the preceding character. Behind the first character that gives -1 for single bytes and 0
// for UTF-16, both refused by PositionOf, which ends the walk.
bool Text::PrevChar(const Text* text, uint32_t* codePoint, int32_t* offset) {
  const std::optional<size_t> last = offset ? PositionOf(text, *offset) : std::nullopt;
  if (!last || !codePoint) return false;
  const Content content(text);
  // The previous call may have left the offset on the second unit of a pair.
  const size_t at = StartOfChar(content, *last);
  *codePoint = CodePointAt(content, at);
  *offset = OffsetOf(text, at) - static_cast<int32_t>(content.width);
  return true;
}

int32_t Text::FirstCharOffset(const Text* text) { return OffsetOfChar(text, 0, nullptr); }

int32_t Text::LastCharOffset(const Text* text) {
  const Content content(text);
  if (content.bytes.empty()) return kNoOffset;
  return OffsetOf(text, StartOfChar(content, content.End() - content.width));
}

uint32_t Text::LastChar(const Text* text) { return CodePointAtOffset(text, LastCharOffset(text)); }

bool Text::IsHighSurrogateAt(const Text* text, int32_t offset) {
  const std::optional<size_t> at = PositionOf(text, offset);
  return at && Content(text).IsHighSurrogate(*at);
}

bool Text::IsLowSurrogateAt(const Text* text, int32_t offset) {
  const std::optional<size_t> at = PositionOf(text, offset);
  return at && Content(text).IsLowSurrogate(*at);
}

// Tells whether a range of characters, `last` included, can be addressed by units because no pair
// lies in it. An empty or negative range passes, but only for UTF-16.
bool Text::RangeIsSingleUnits(const Text* text, int32_t first, int32_t last) {
  if (!IsUtf16(text)) return false;
  if (first < 0 || first > last) return true;
  const Content content(text);
  // Widened first, since `last` may be the largest int32_t. The check takes in one character
  // beyond `last`: with 3, it ends behind character 4.
  const size_t end = content.Skip(int64_t{last} + 2);
  for (size_t at = content.Skip(first); at < end; at += kWide) {
    if (content.SplitsPair(at)) return false;
  }
  return true;
}

// `dest` needs room for four bytes, and for two more if a terminator is asked for. No mark is
// written.
void Text::PutCodePoint(uint32_t codePoint, char* dest, bool terminate) {
  if (!dest) return;
  const std::string bytes = Utf16OfChar(codePoint);
  dest += bytes.copy(dest, bytes.size());
  if (terminate) units::Terminate(dest, kWide);
}

}  // namespace veltr

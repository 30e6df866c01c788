// What the operations of EncodedTextString are built from. Private to this folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "strings/units.h"
#include "text/encoded_text.h"

namespace veltr::encoded {

using Text = EncodedTextString;
using units::kNarrow;
using units::kWide;

inline bool IsUtf16(const Text* text) { return Text::Tag(text) == TextTag::kUtf16; }
inline size_t MarkSize(const Text* text) { return IsUtf16(text) ? kUtf16Mark.size() : 0; }

inline TextTag TagOfPdfText(std::string_view bytes) {
  return bytes.starts_with(kUtf16Mark) ? TextTag::kUtf16 : TextTag::kPdf;
}

// With the mark.
inline std::string_view AllBytes(const Text* text) {
  return {Text::Bytes(text), static_cast<size_t>(Text::ByteLength(text))};
}

std::u16string FromBigEndian(std::string_view bytes);
std::string ToBigEndian(std::u16string_view units);
std::string Utf16OfChar(uint32_t codePoint);

// The bytes that stand for a code point in `text`.
inline std::string BytesOfChar(const Text* text, uint32_t codePoint) {
  return IsUtf16(text) ? Utf16OfChar(codePoint) : std::string(1, static_cast<char>(codePoint));
}

// The whole units behind the mark, until the text changes. A position is an offset into `bytes`.
struct Content {
  explicit Content(const Text* text);
  Content(std::string_view units, size_t unitWidth) : bytes(units), width(unitWidth) {}

  size_t End() const { return bytes.size(); }
  bool IsHighSurrogate(size_t at) const;
  bool IsLowSurrogate(size_t at) const;
  // Whether `at` lies between the two units of a pair.
  bool SplitsPair(size_t at) const { return IsLowSurrogate(at) && IsHighSurrogate(at - kWide); }
  // Behind the character at `at`, or behind `count` characters; never beyond the end.
  size_t Next(size_t at) const { return at + (SplitsPair(at + width) ? 2 * width : width); }
  size_t Skip(int64_t count, size_t at = 0) const;
  std::string_view Between(size_t from, size_t to) const { return bytes.substr(from, to - from); }
  // Whether whole characters at `at` equal `pattern`.
  bool Matches(size_t at, std::string_view pattern) const;

  std::string_view bytes;
  size_t width;
};

// An empty record without a buffer, or null.
Text::Owner NewRecord();

// Raises kHostErrGeneral for a length that no buffer could hold.
void RequireStorable(size_t length);

// Makes the length `length`, with at least `zeros` zero bytes behind it. Earlier bytes stay as they
// are.
void Resize(Text& text, size_t length, size_t zeros = kWide);

// What follows a text that was given by its size, and not by a terminator.
inline constexpr size_t kZerosAfterSizedText = 2 * kWide;

// Replaces the content between two positions. `bytes` may lie in the text itself.
Text* Splice(Text* text, size_t from, size_t to, std::string_view bytes);
Text* Append(Text* text, std::string_view bytes);
// Replaces all of the content, which is without a mark, and the tag.
Text* SetContent(Text* text, TextTag tag, std::string_view content);

// Stores bytes as they come from outside: with their mark, and perhaps a language escape.
Text* Import(Text* text, TextTag tag, std::string_view bytes);
Text* ImportSized(Text* text, TextTag tag, std::string_view bytes);
void ReadLanguageEscape(Text* text);

// A text outside of any record, for the results of conversions that are only passing through.
struct Value {
  TextTag tag;
  std::string content;
};

std::string ToUtf16(std::string_view bytes, HostCharset charset);
// The content of a text as big-endian UTF-16.
std::string Utf16Of(const Text* text);
// What ConvertTo would make of such units, and of a text.
Value Encode(std::string_view utf16, TextTag target);
Value Converted(const Text* text, TextTag target);
inline Text* SetValue(Text* text, const Value& value) {
  return SetContent(text, value.tag, value.content);
}

std::u32string CodePointsOf(const Text* text);

}  // namespace veltr::encoded

// Edits move a character as the bytes that it has. Read as a code point and written back, a single
// byte beyond ASCII would come out as another.
#include <algorithm>
#include <string>
#include <utility>

#include "strings/dual_edit.h"
#include "strings/dual_string.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr uint32_t kLastUnit = 0xFFFF;

// The result is a copy without a mark, so it can go into the middle of `text`, even if both are
// the same record.
std::string InEncodingOf(const Text* text, const Text* other) {
  return Converted(other, text->tag).content;
}

// A null entry ends the list early, just as `end` does.
void AppendEach(Text* text, const Text* const* first, const Text* const* end) {
  for (; first != end && *first; ++first) Append(text, InEncodingOf(text, *first));
}

Text* ReplaceChar(Text* text, int32_t index, std::string_view bytes) {
  const Content content(text);
  const size_t at = content.Skip(index);
  // An index beyond the last character changes nothing here, whereas InsertChar appends in that
  // case.
  return index < 0 || at == content.End() ? text : Splice(text, at, content.Next(at), bytes);
}

Text* CutAt(Text* text, size_t at) {
  const size_t end = Content(text).End();
  return at < end ? Splice(text, at, end, {}) : text;
}

Text* Shorten(Text* text, bool (*edit)(char*)) {
  if (!Text::Bytes(text)) return text;
  const Content content(text);
  // The buffer may move here, so from now on only the width of `content` may be used, not its
  // bytes.
  Resize(*text, MarkSize(text) + content.End());  // Without an odd last byte.
  // The tag decides: single-byte text may begin like the mark, whose bytes are no spaces.
  edit(text->bytes + (!IsUtf16(text) && IsMarked(text->bytes) ? 1 : 0));
  // The edit works on a bare char pointer and its result is ignored, so the new length is measured
  // from the bytes, mark included.
  const size_t length = units::Length(text->bytes, content.width);
  return Text::SetLength(text, static_cast<int32_t>(length), /*zero=*/false);
}

}  // namespace

Text::Owner Text::JoinNew(TextList texts) {
  // Skips leading blank texts, so that the first one with content sets the encoding of the whole.
  // From blank, A, B, null, C comes A followed by B, in the encoding of A.
  const auto* first =
      std::find_if(texts.begin(), texts.end(), [](auto* text) { return !text || !IsBlank(text); });
  Owner joined = first != texts.end() ? Copy(*first) : nullptr;
  if (joined) AppendEach(joined.get(), first + 1, texts.end());
  ReadLanguageEscape(joined.get());
  return joined;
}

Text* Text::AppendAll(Text* text, TextList tails) {
  if (text && !std::empty(tails) && !IsBlank(*tails.begin())) {
    AppendEach(text, tails.begin(), tails.end());
  }
  return text;
}

Text* Text::Prepend(Text* text, const char* bytes) {
  if (!text) return nullptr;
  const std::string_view head = DualStrView(bytes);
  if (IsMarked(bytes)) return Splice(text, 0, 0, Encode(head.substr(kWide), text->tag).content);
  // The converted string is a temporary that lives until the end of the statement, by which time
  // Splice has copied it.
  return Splice(text, 0, 0, IsUtf16(text) ? ToUtf16(head, kCharsetPdfText) : head);
}

Text* Text::InsertChar(Text* text, uint32_t codePoint, int32_t index) {
  const size_t at = Content(text).Skip(index);
  return index < 0 ? text : Splice(text, at, at, BytesOfChar(text, codePoint));
}

Text* Text::SetCharAt(Text* text, uint32_t codePoint, int32_t index) {
  return ReplaceChar(text, index, BytesOfChar(text, codePoint));
}

Text* Text::RemoveCharAt(Text* text, int32_t index) { return ReplaceChar(text, index, {}); }

// Counts units, so a pair counts as two, where TruncateChars counts it as one. A count of 0
// empties the text here but leaves it unchanged there.
Text* Text::TruncateUnits(Text* text, int32_t count) {
  return count < 0 ? text : CutAt(text, static_cast<size_t>(count) * Content(text).width);
}

Text* Text::TruncateChars(Text* text, int32_t count) {
  return count <= 0 ? text : CutAt(text, Content(text).Skip(count));
}

Text* Text::DropChars(Text* text, int32_t count) {
  return count <= 0 ? text : Splice(text, 0, Content(text).Skip(count), {});
}

// An empty range still empties `out` and gives it the tag of the source; only the returned null
// tells of it. `out` may be the source itself, since Splice copies before it writes.
Text* Text::Substring(Text* out, const Text* source, int32_t first, uint32_t count) {
  if (!source) return nullptr;
  const Content content(source);
  const size_t from = content.Skip(first);
  const size_t to = content.Skip(count, from);
  SetContent(out, source->tag, content.Between(from, to));
  return from < to ? out : nullptr;
}

Text* Text::ReplaceRange(Text* text, const Text* replacement, int32_t first, int32_t last) {
  const int32_t count = CharCount(text);
  const bool isPdfText = Tag(text) == TextTag::kPdf || IsUtf16(text);
  if (!isPdfText || !replacement || count == 0 || first > last) return nullptr;
  const Content content(text);
  // Indexes beyond the end mean the last character, and negative ones the first. With five
  // characters, 3 to 9 replaces characters 3 and 4, as `last` is included.
  const auto start = [&](int32_t index) { return content.Skip(std::min(index, count - 1)); };
  return Splice(text, start(first), content.Next(start(last)), InEncodingOf(text, replacement));
}

Text* Text::ReplaceAll(Text* text, Text* pattern, Text* replacement) {
  if (!text || !pattern || !replacement) return text;
  // The records of the pattern and the replacement are themselves converted, so both may come back
  // to the caller in another encoding.
  const std::string_view sought = Content(ConvertTo(pattern, text->tag)).bytes;
  const std::string_view substitute = Content(ConvertTo(replacement, text->tag)).bytes;
  const Content content(text);
  std::string result;
  for (size_t at = 0; at < content.End();) {
    const bool matches = content.Matches(at, sought);
    // Goes on behind the match, so neither overlapping matches nor the substitute are searched:
    // "aa" to "b" turns "aaa" into "ba".
    const size_t next = matches ? at + sought.size() : content.Next(at);
    result += matches ? substitute : content.Between(at, next);
    // Checked at each step, so a result that grows too long raises while the text is still
    // untouched.
    RequireStorable(result.size());
    at = next;
  }
  return SetContent(text, text->tag, result);
}

Text* Text::RemoveAll(Text* text, uint32_t character) {
  // Cut down to one unit, because the loop compares unit by unit.
  const std::string unwanted = BytesOfChar(text, character & kLastUnit);
  const Content content(text);
  const size_t end = units::Length(content.bytes.data(), content.width, content.End());
  std::string kept;
  for (size_t at = 0; at < end; at += content.width) {
    const std::string_view unit = content.Between(at, at + content.width);
    if (unit != unwanted) kept += unit;
  }
  // Whatever lies behind `end` is kept by Splice without being filtered.
  return Splice(text, 0, end, kept);
}

Text* Text::ShiftDigits(Text* text, uint32_t zero) {
  if (zero == 0 || zero == '0' || zero > kLastUnit || IsEmpty(text)) return text;
  const std::u16string original = FromBigEndian(Utf16Of(text));
  std::u16string shifted = original;
  for (char16_t& unit : shifted) {
    // With a `zero` of 0x0660, "7" becomes 0x0667.
    if (unit >= u'0' && unit <= u'9') unit = static_cast<char16_t>(zero + unit - u'0');
  }
  // A text without such digits keeps its encoding; any change turns it into UTF-16.
  return shifted == original ? text : SetContent(text, TextTag::kUtf16, ToBigEndian(shifted));
}

Text* Text::Trim(Text* text) { return Shorten(text, DualStrTrim); }

Text* Text::RemoveSpaces(Text* text) { return Shorten(text, DualStrRemoveSpaces); }

Text* Text::SwapUnits(Text* text) {
  if (!IsUtf16(text)) return text;
  // The mark is swapped along with the content while the tag stays, so methods that read
  // big-endian units see other characters until a second call. An odd last byte stays in place.
  for (int32_t at = 1; at < text->length; at += 2) std::swap(text->bytes[at - 1], text->bytes[at]);
  // The bytes were changed without Resize, which otherwise clears the hash.
  text->hash = 0;
  return text;
}

}  // namespace veltr

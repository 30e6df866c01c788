#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "host/handles.h"
#include "platform/morvane/types.h"
#include "resources/string_ids.h"
#include "strings/pointer_list.h"
#include "text/text_tag.h"

namespace veltr {

// Bytes on the host heap, with the encoding that they are in. Main thread only.
//
// Every operation accepts null for a record, and then answers null, 0 or -1 and does nothing. Null
// bytes are the empty text. What changes a record answers it. A buffer that cannot be had raises
// kHostErrOutOfMemory, or kHostErrGeneral beyond 2 GB, and can leave the record without its text.
//
// An index counts characters from 0, and an offset counts bytes from the start of the buffer. In
// UTF-16 the mark is no character, a surrogate pair is one and so is a surrogate by itself, and an
// odd last byte is ignored. In every other encoding each byte is a character.
struct EncodedTextString {
  using Text = EncodedTextString;
  // A null ends the list.
  using TextList = std::initializer_list<const Text*>;

  struct Deleter {
    void operator()(Text* text) const { Dispose(text); }
    void operator()(PointerList* pieces) const;
  };
  using Owner = std::unique_ptr<Text, Deleter>;
  // A list of records, which go with it.
  using Pieces = std::unique_ptr<PointerList, Deleter>;

  static constexpr uint32_t kAllChars = 0xFFFFFFFF;
  // The selectors for which ConvertToHostEncoding leaves the text in UTF-16.
  static constexpr uint32_t kSelectUnicode = 32;
  static constexpr uint32_t kSelectNoScript = 0xFFFFFFFF;

  // Construction. Each answers null when the host has no block for the record.

  // `bytes` is a dual-encoding string. kUtf16 and kAnyPdf become kPdf when it has no mark.
  static Owner New(const char* bytes, TextTag tag);
  // `length` bytes and room for four more, all zero but for the mark.
  static Owner NewWithRoom(int32_t length, TextTag tag);
  static Owner NewFromHostText(QSText source);
  static Owner NewFromUTF16(const char16_t* units, int32_t byteCount);
  static Owner NewFromNoxObject(NoxObjHandle object);
  // Null unless the entry is a string, and after a host error.
  static Owner NewFromNoxDictEntry(NoxObjHandle dict, QSAtom key);
  static Owner NewFromLocalizedString(StringId id);
  static Owner NewFromInteger(int32_t value);
  static Owner Copy(const Text* text);
  static Owner CopyAs(const Text* text, TextTag tag);
  // In the encoding of the first that has content; null when none has.
  static Owner JoinNew(TextList texts);

  // Dispose wipes the memory first; Free does not.
  static void Free(Text* text);
  static void Dispose(Text* text);
  static void DisposeRef(Text** text);

  // Setters. A language escape at the head of UTF-16 moves into `language` and `country`.

  static Text* SetBytes(Text* text, const char* bytes, TextTag tag);
  static Text* SetSizedBytes(Text* text, const char* bytes, TextTag tag, int32_t byteCount);
  // Units without a mark. A count of 0 means that they are terminated.
  static Text* SetHostUTF16(Text* text, const char16_t* units, int32_t byteCount);
  static Text* SetUTF16BE(Text* text, const char* units, int32_t byteCount);
  // The value of a simple object, the content of a stream, or a placeholder for a container.
  static Text* SetFromNoxObject(Text* text, NoxObjHandle object);
  static Text* SetFromLocalizedString(Text* text, StringId id);
  static Text* SetFromInteger(Text* text, int32_t value);
  // As printf, cut to 4097 characters. Null for UTF-16.
  static Text* Format(Text* text, const char* format, ...);
  static Text* Clear(Text* text);
  static Text* SetLength(Text* text, int32_t length, bool zero);
  // Relabels the bytes and converts nothing.
  static Text* SetTag(Text* text, TextTag tag);
  static Text* Assign(Text* text, const Text* other);

  // Conversion. What the target lacks becomes a bullet, except that kAnyPdf then stays UTF-16.

  static Text* ConvertTo(Text* text, TextTag tag);
  // To the character set of the host's interface, as kHost; UTF-16 when that cannot be done.
  static Text* ConvertToHostEncoding(Text* text, uint32_t selector);
  // An empty text for null.
  static UniqueText ToHostText(const Text* text);
  // Nothing for a null text or key. Raises unless `dict` is a dictionary of some document.
  static void WriteToNoxDictEntry(NoxObjHandle dict, QSAtom key, const Text* text);

  // The encoding that the text's script calls for; the second form prefers `tag`.
  static TextTag ScriptTag(const Text* text);
  static TextTag ScriptTagFor(const Text* text, TextTag tag);
  // Converts to kAnyPdf on the way. 0 for what is then single-byte text.
  static HostCharset DetectCharset(Text* text);

  // The fields.

  static const char* Bytes(const Text* text) { return text ? text->bytes : nullptr; }
  static TextTag Tag(const Text* text) { return text ? text->tag : TextTag::kHost; }
  static int32_t ByteLength(const Text* text) { return Bytes(text) ? text->length : 0; }
  static uint16_t Language(const Text* text) { return Bytes(text) ? text->language : 0; }
  static uint16_t Country(const Text* text) { return Bytes(text) ? text->country : 0; }

  // Characters. A single byte reads as PDF text, whatever the tag.

  // IsEmpty also holds for a text whose first character is zero.
  static bool IsEmpty(const Text* text);
  static bool IsBlank(const Text* text);
  static int32_t CharCount(const Text* text);
  // Counts from the offset in `state`, if there is one, and leaves that behind the character.
  static int32_t OffsetOfChar(const Text* text, int32_t index, int32_t* state);
  // 0 outside the text, and for a pair that the end of the text cuts short.
  static uint32_t CharAt(const Text* text, int32_t index);
  // NextChar reads the character that begins at `offset`, and PrevChar the one whose last unit is
  // there. Each leaves `offset` ready for its next call.
  static bool NextChar(const Text* text, uint32_t* codePoint, int32_t* offset);
  static bool PrevChar(const Text* text, uint32_t* codePoint, int32_t* offset);
  static int32_t FirstCharOffset(const Text* text);
  static int32_t LastCharOffset(const Text* text);
  static uint32_t LastChar(const Text* text);
  static bool IsHighSurrogateAt(const Text* text, int32_t offset);
  static bool IsLowSurrogateAt(const Text* text, int32_t offset);
  // Whether this is UTF-16 without a pair from `first` to one past `last`.
  static bool RangeIsSingleUnits(const Text* text, int32_t first, int32_t last);
  // One or two big-endian units, and a zero unit if asked for.
  static void PutCodePoint(uint32_t codePoint, char* dest, bool terminate);

  // Edits. Single-byte text takes the low byte of a code point.

  // Null when only one of the two is UTF-16.
  static Text* AppendBytes(Text* text, const char* bytes);
  static Text* AppendChar(Text* text, uint32_t codePoint);
  // Nothing when the list begins with an empty text.
  static Text* AppendAll(Text* text, TextList tails);
  static Text* Prepend(Text* text, const char* bytes);
  static Text* InsertChar(Text* text, uint32_t codePoint, int32_t index);
  static Text* SetCharAt(Text* text, uint32_t codePoint, int32_t index);
  static Text* RemoveCharAt(Text* text, int32_t index);
  static Text* TruncateUnits(Text* text, int32_t count);
  // For these two a count of 0 changes nothing.
  static Text* TruncateChars(Text* text, int32_t count);
  static Text* DropChars(Text* text, int32_t count);
  // Null, and an empty `out`, when the range holds no character.
  static Text* Substring(Text* out, const Text* source, int32_t first, uint32_t count);
  // `last` is included. Null for a backward range, and unless the text is kPdf or kUtf16.
  static Text* ReplaceRange(Text* text, const Text* replacement, int32_t first, int32_t last);
  // Converts the pattern and the replacement to the text's encoding.
  static Text* ReplaceAll(Text* text, Text* pattern, Text* replacement);
  // Bytes, or units, up to the first that is zero.
  static Text* RemoveAll(Text* text, uint32_t character);
  // From ASCII digits to those of the script with this zero, which makes the text UTF-16.
  static Text* ShiftDigits(Text* text, uint32_t zero);
  static Text* Trim(Text* text);
  static Text* RemoveSpaces(Text* text);
  // The mark too.
  static Text* SwapUnits(Text* text);
  static Text* EscapeXml(Text* text);
  static Text* UnescapeXml(Text* text);

  // Searching. -1 means "not found". A pattern that is not const gets the text's encoding.

  static int32_t Find(const Text* text, Text* pattern, int32_t first);
  static int32_t FindChar(const Text* text, uint32_t codePoint, bool forward);
  static int32_t FindCharFrom(const Text* text, uint32_t codePoint, int32_t start, bool forward);
  // From the last occurrence on. Only for two single-byte texts of one tag.
  static Owner TailFromLast(const Text* text, const Text* pattern);
  // Takes from one past the index of `start`, or one past `first` without it, up to `end`, and
  // answers one past the index of that. Without an end it takes all but the last character, and
  // answers the length of `text` in characters.
  static int32_t ExtractBetween(const Text* text, Text* start, Text* end, int32_t first, Text* out);
  // Each piece but the last ends with one of the delimiters.
  static Pieces SplitAfterAny(const Text* text, const Text* delimiters);
  // Any character of `separator` begins a gap of its length. Exactly `count` pieces, unless 0.
  static Pieces SplitN(const Text* text, const Text* separator, int32_t count);

  // Comparison: negative when `a` sorts first, 0 for equal texts, else positive.

  static int16_t Compare(const Text* a, const Text* b);
  static int16_t CompareNoCase(const Text* a, const Text* b);
  // By tag first, with UTF-16 last.
  static int16_t CompareTagged(const Text* a, const Text* b);
  // By script first, then as the locale of `tag` collates. Windows only: see collation.h.
  static int16_t CompareInScript(const Text* a, const Text* b, TextTag tag);
  // Never 0 for a record.
  static uint32_t Hash(Text* text);

  TextTag tag;
  char* bytes;     // Terminated as either form of dual-encoding string.
  int32_t length;  // In bytes, with the mark.
  int32_t capacity;
  uint32_t hash;  // 0 until it is asked for.
  // Two ASCII letters each, the first in the high byte; or 0.
  uint16_t language;
  uint16_t country;
};

}  // namespace veltr

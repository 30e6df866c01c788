/*
 * Stores, grows and rewrites the bytes of a text, which are either single bytes or big-endian
 * UTF-16 behind a mark. An edit goes from Import or SetContent to Splice, which puts the new bytes
 * together, and on to Resize and Reserve, which clear the hash, fit the buffer and leave zeros
 * behind the content. Content is the reading side: a view of the whole units without the mark,
 * stale as soon as the buffer moves. The tag decides both mark and unit width, so it has to be set
 * before the bytes are spliced in.
 */
#include "text/encoded_text_buffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "host/frame.h"
#include "host/heap.h"
#include "strings/characters.h"

namespace veltr::encoded {
namespace {

constexpr size_t kLargestCapacity = std::numeric_limits<int32_t>::max();
constexpr size_t kCapacityStep = 32;
constexpr size_t kNeverShrunkCapacity = 128;

constexpr char16_t kSurrogateKindMask = 0xFC00;
constexpr char16_t kHighSurrogates = 0xD800;
constexpr char16_t kLowSurrogates = 0xDC00;

// Always more than `size`.
size_t CapacityFor(size_t size) { return (size / kCapacityStep + 1) * kCapacityStep; }

// Doubles a buffer that is too small, and cuts back one of more than 128 bytes once half of it
// would do. A capacity of 32 with 96 wanted goes by 64 to 128; one of 256 drops to 128 if 128 is
// wanted, but stays if 160 is.
size_t NextCapacity(size_t capacity, size_t wanted) {
  if (capacity == 0 || (capacity > kNeverShrunkCapacity && wanted <= capacity / 2)) return wanted;
  while (capacity < wanted) capacity *= 2;
  return capacity;
}

void Reserve(Text& text, size_t size) {
  RequireStorable(size);
  const auto held = static_cast<size_t>(text.capacity);
  const size_t capacity = NextCapacity(held, CapacityFor(size));
  if (capacity == held) return;

  const bool reserved = TryHost([&] {
    // RequireStorable has passed only the wanted size; doubling can still go beyond the limit, as
    // from 2^30 to 2^31. Raised inside TryHost, the error lets the record be emptied first.
    if (capacity > kLargestCapacity) RaiseHostError(kHostErrGeneral);
    text.bytes =
        static_cast<char*>(HeapReallocOrRaise(text.bytes, static_cast<uint32_t>(capacity)));
  });
  if (!reserved) {
    // Leaves an empty record whose fields agree with each other before the error goes on to the
    // caller.
    HeapFreeIfSet(std::exchange(text.bytes, nullptr));
    text.length = text.capacity = 0;
    RaiseHostError(LastHostError());
  }
  if (capacity > held) std::memset(text.bytes + held, 0, capacity - held);
  text.capacity = static_cast<int32_t>(capacity);
}

char16_t SurrogateKindAt(const Content& content, size_t at) {
  // For position 0, SplitsPair asks about `at - kWide`, which wraps round to a huge value; the
  // bound turns that into a plain no.
  if (content.width != kWide || at >= content.End()) return 0;
  return units::BigEndian(&content.bytes[at]) & kSurrogateKindMask;
}

// Two letters as one code, or 0.
uint16_t TakeLetters(std::string_view& bytes) {
  if (bytes.size() < 2 || !IsAsciiLetter(bytes[0]) || !IsAsciiLetter(bytes[1])) return 0;
  const uint16_t code = units::BigEndian(bytes.data());
  bytes.remove_prefix(2);
  return code;
}

}  // namespace

std::u16string FromBigEndian(std::string_view bytes) {
  std::u16string result(bytes.size() / kWide, 0);
  for (size_t i = 0; i < result.size(); ++i) result[i] = units::BigEndian(&bytes[i * kWide]);
  return result;
}

std::string ToBigEndian(std::u16string_view units) {
  std::string bytes;
  for (const char16_t unit : units)
    bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
  return bytes;
}

std::string Utf16OfChar(uint32_t codePoint) {
  char16_t pair[] = {static_cast<char16_t>(codePoint), 0};
  SplitToSurrogates(codePoint, &pair[0], &pair[1]);
  return ToBigEndian({pair, pair[1] != 0 ? 2U : 1U});
}

Content::Content(const Text* text) : bytes(AllBytes(text)), width(IsUtf16(text) ? kWide : kNarrow) {
  // The tag can say UTF-16 while fewer bytes than the mark are there, as in SetContent, which sets
  // the tag first.
  bytes.remove_prefix(std::min(MarkSize(text), bytes.size()));
  bytes.remove_suffix(bytes.size() % width);
}

bool Content::IsHighSurrogate(size_t at) const {
  return SurrogateKindAt(*this, at) == kHighSurrogates;
}

bool Content::IsLowSurrogate(size_t at) const {
  return SurrogateKindAt(*this, at) == kLowSurrogates;
}

size_t Content::Skip(int64_t count, size_t at) const {
  for (; count > 0 && at < End(); --count) at = Next(at);
  return at;
}

bool Content::Matches(size_t at, std::string_view pattern) const {
  // An empty pattern must not match, or ReplaceAll would never move on. Nor may a match end inside
  // a pair: the lone unit D83D is not found in D83D DE00.
  return !pattern.empty() && pattern.size() % width == 0 && bytes.substr(at).starts_with(pattern) &&
         !SplitsPair(at + pattern.size());
}

Text::Owner NewRecord() {
  void* block = HeapAllocZeroed(1, sizeof(Text));
  return Text::Owner(block ? new (block) Text{} : nullptr);
}

void RequireStorable(size_t length) {
  // The longest length that passes is 2147483615; one more would round up to a capacity of 2^31.
  if (CapacityFor(length) > kLargestCapacity) RaiseHostError(kHostErrGeneral);
}

void Resize(Text& text, size_t length, size_t zeros) {
  text.hash = 0;
  // The capacity exceeds what is asked for, which leaves room for the extra zero byte: 30 bytes
  // and 2 zeros get 64, not 32.
  Reserve(text, length + zeros);
  // One more, so that a whole zero unit follows an odd length too.
  std::memset(text.bytes + length, 0, zeros + 1);
  text.length = static_cast<int32_t>(length);
}

Text* Splice(Text* text, size_t from, size_t to, std::string_view bytes) {
  if (!text) return nullptr;
  // Copied before Resize, which may move the buffer that `bytes` and the old tail lie in.
  const std::string tail = std::string(bytes).append(Content(text).bytes.substr(to));
  const size_t mark = MarkSize(text);
  Resize(*text, mark + from + tail.size());
  // Written each time, since SetContent may just have changed the tag and with it the need for a
  // mark.
  kUtf16Mark.copy(text->bytes, mark);
  tail.copy(text->bytes + mark + from, tail.size());
  return text;
}

Text* Append(Text* text, std::string_view bytes) {
  const size_t end = Content(text).End();
  return Splice(text, end, end, bytes);
}

Text* SetContent(Text* text, TextTag tag, std::string_view content) {
  if (!text) return nullptr;
  // Checked ahead of the tag, so that a content that is too long leaves the old text as it was.
  RequireStorable(content.size());
  text->tag = tag;
  return Splice(text, 0, Content(text).End(), content);
}

Text* Import(Text* text, TextTag tag, std::string_view bytes) {
  // Even a tag of UTF-16 is judged by the bytes: without the mark they are taken as single-byte
  // PDF text.
  if (tag == TextTag::kUtf16 || tag == TextTag::kAnyPdf) tag = TagOfPdfText(bytes);
  if (tag == TextTag::kUtf16) bytes.remove_prefix(kUtf16Mark.size());
  ReadLanguageEscape(SetContent(text, tag, bytes));
  return text;
}

Text* ImportSized(Text* text, TextTag tag, std::string_view bytes) {
  if (Import(text, tag, bytes)) Resize(*text, text->length, kZerosAfterSizedText);
  return text;
}

void ReadLanguageEscape(Text* text) {
  constexpr std::string_view kEscape("\0\x1B", kWide);
  const Content content(text);
  if (!IsUtf16(text) || !content.bytes.starts_with(kEscape)) return;

  std::string_view rest = content.bytes.substr(kEscape.size());
  // The letters are single bytes, even within UTF-16. For 00 1B "enUS" 00 1B the language becomes
  // 0x656E and the country 0x5553, and the eight bytes are cut from the content. Letters that are
  // missing give 0.
  text->language = TakeLetters(rest);
  text->country = TakeLetters(rest);
  if (rest.starts_with(kEscape)) rest.remove_prefix(kEscape.size());
  Splice(text, 0, content.End() - rest.size(), {});
}

}  // namespace veltr::encoded

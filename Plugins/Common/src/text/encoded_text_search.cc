// Finding, and splitting at what is found.
#include <algorithm>
#include <string>

#include "host/frame.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr int32_t kNotFound = -1;

int32_t AsIndex(size_t index) {
  return index == std::u32string::npos ? kNotFound : static_cast<int32_t>(index);
}

// Cuts pieces off the head of a text.
class Splitter {
 public:
  explicit Splitter(const Text* text) : tag_(text->tag), content_(text) {}

  int32_t PieceCount() const { return PointerList::Count(pieces_.get()); }

  // Ends a piece before the character at `end`, and begins the next at `next`.
  void Cut(size_t end, size_t next) {
    const size_t to = content_.Skip(static_cast<int64_t>(end - index_), at_);
    Text::Owner piece = NewRecord();
    if (!piece) RaiseHostError(kHostErrOutOfMemory);
    PointerList::Insert(pieces_.get(), SetContent(piece.get(), tag_, content_.Between(at_, to)));
    static_cast<void>(piece.release());
    at_ = content_.Skip(static_cast<int64_t>(next - end), to);
    index_ = next;
  }

  // Adds the rest as a piece, and then empty ones until there are `count`.
  Text::Pieces Finish(int32_t count = 0) {
    do {
      Cut(index_ + content_.End(), index_ + content_.End());
    } while (PieceCount() < count);
    return std::move(pieces_);
  }

 private:
  TextTag tag_;
  Content content_;
  Text::Pieces pieces_{PointerList::New().release()};
  size_t index_ = 0;  // Where the next piece begins, as an index and as a position.
  size_t at_ = 0;
};

}  // namespace

int32_t Text::Find(const Text* text, Text* pattern, int32_t first) {
  if (!text || !pattern) return kNotFound;
  const std::string_view sought = Content(ConvertTo(pattern, text->tag)).bytes;
  const Content content(text);
  int32_t index = std::max(first, 0);
  for (size_t at = content.Skip(index); at < content.End(); at = content.Next(at), ++index) {
    if (content.Matches(at, sought)) return index;
  }
  return kNotFound;
}

int32_t Text::FindChar(const Text* text, uint32_t codePoint, bool forward) {
  return FindCharFrom(text, codePoint, forward ? 0 : CharCount(text) - 1, forward);
}

int32_t Text::FindCharFrom(const Text* text, uint32_t codePoint, int32_t start, bool forward) {
  if (start < 0) return kNotFound;
  const std::u32string codePoints = CodePointsOf(text);
  return AsIndex(forward ? codePoints.find(codePoint, start) : codePoints.rfind(codePoint, start));
}

Text::Owner Text::TailFromLast(const Text* text, const Text* pattern) {
  if (!text || IsBlank(pattern) || IsUtf16(text) || text->tag != pattern->tag) return nullptr;
  const size_t at = AllBytes(text).rfind(AllBytes(pattern));
  if (at == std::string_view::npos) return nullptr;
  Owner tail = NewRecord();
  SetContent(tail.get(), text->tag, AllBytes(text).substr(at));
  return tail;
}

int32_t Text::ExtractBetween(const Text* text, Text* start, Text* end, int32_t first, Text* out) {
  if (!text || !out) return kNotFound;
  const int32_t count = CharCount(text);
  const int32_t opening = start ? Find(text, start, first) : std::clamp(first, -1, count);
  if (start && opening == kNotFound) return kNotFound;

  const int32_t from = opening + 1;
  const int32_t closing = Find(text, end, from);
  const int32_t to = closing != kNotFound ? closing : count - 1;
  Substring(out, text, from, std::max(to - from, 0));
  return to + 1;
}

Text::Pieces Text::SplitAfterAny(const Text* text, const Text* delimiters) {
  if (!text || !delimiters) return nullptr;
  const std::u32string codePoints = CodePointsOf(text);
  const std::u32string ends = CodePointsOf(delimiters);
  Splitter splitter(text);
  for (size_t at = 0; (at = codePoints.find_first_of(ends, at)) != std::u32string::npos;) {
    ++at;
    splitter.Cut(at, at);
  }
  return splitter.Finish();
}

Text::Pieces Text::SplitN(const Text* text, const Text* separator, int32_t count) {
  if (!text || !separator) return nullptr;
  const std::u32string codePoints = CodePointsOf(text);
  const std::u32string gap = CodePointsOf(separator);
  Splitter splitter(text);
  for (size_t at = 0; count <= 0 || splitter.PieceCount() < count - 1; at += gap.size()) {
    at = codePoints.find_first_of(gap, at);
    if (at == std::u32string::npos) break;
    splitter.Cut(at, at + gap.size());
  }
  return splitter.Finish(count);
}

}  // namespace veltr

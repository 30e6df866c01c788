/*
 * Adds, reads and removes the length prefix by shifting the buffer's start across its headroom.
 */
#include "model/content_framing.h"

namespace veltr {

static_assert(ContentBuffer::kHeadroom >= kContentLengthSize);

bool PrependContentLength(ContentBuffer& buffer, size_t length, bool prepend) {
  if (length > kMaxContentLength) return false;
  const char bytes[kContentLengthSize] = {
      static_cast<char>(length >> 24), static_cast<char>(length >> 16),
      static_cast<char>(length >> 8), static_cast<char>(length)};
  // Dropping the old four bytes turns them into headroom, which the Prepend below overwrites.
  if (!prepend) buffer.RemovePrefix(kContentLengthSize);
  buffer.Prepend({bytes, kContentLengthSize});
  return true;
}

std::optional<std::string_view> PrepareEncryptInputBuffer(bool frameItHere, ContentBuffer& input) {
  if (!frameItHere) return input.View();
  if (!PrependContentLength(input, input.Size())) return std::nullopt;
  const std::string_view framed = input.View();
  // The four bytes stay where they are, in the headroom.
  input.RemovePrefix(kContentLengthSize);
  return framed;
}

std::optional<size_t> ReadContentLength(std::string_view framed) {
  if (framed.size() < kContentLengthSize) return std::nullopt;
  size_t length = 0;
  for (const char byte : framed.substr(0, kContentLengthSize)) {
    // The cast stops bytes from 0x80 up being sign-extended where char is signed. The bytes 0, 0,
    // 1, 2 give 258.
    length = length << 8 | static_cast<uint8_t>(byte);
  }
  if (length > kMaxContentLength) return std::nullopt;
  return length;
}

bool StripContentLength(ContentBuffer& framed) {
  const std::optional<size_t> length = ReadContentLength(framed.View());
  framed.RemovePrefix(kContentLengthSize);
  // An empty optional equals no size, so a missing or oversized length also answers false, though
  // up to four bytes are gone by then.
  return length == framed.Size();
}

}  // namespace veltr

// What the byte and the UTF-16 forms of the string functions share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "host/frame.h"
#include "strings/dual_string.h"

namespace veltr::units {

// The width of a unit. UTF-16 text need not be aligned, so it is always handled as bytes.
inline constexpr size_t kNarrow = 1;
inline constexpr size_t kWide = 2;

inline constexpr size_t kUnlimited = std::numeric_limits<size_t>::max();

inline size_t WidthOf(const char* text) { return IsMarked(text) ? kWide : kNarrow; }

// `size` without an odd last byte, which is of no use to wide text.
inline size_t Whole(size_t size, size_t width) { return size - size % width; }

inline bool IsEnd(const char* unit, size_t width) { return unit[0] == 0 && unit[width - 1] == 0; }

inline void Terminate(char* unit, size_t width) { std::memset(unit, 0, width); }

inline char16_t BigEndian(const char* unit) {
  return static_cast<char16_t>(static_cast<uint8_t>(unit[0]) << 8 | static_cast<uint8_t>(unit[1]));
}

// The bytes before the terminator, or Whole(limit) when there is none. Reads nothing beyond that.
inline size_t Length(const char* text, size_t width, size_t limit = kUnlimited) {
  limit = Whole(limit, width);
  size_t length = 0;
  while (length < limit && !IsEnd(text + length, width)) length += width;
  return length;
}

// Copies up to `count` bytes of `source` and a terminator into `size` bytes, which hold at least
// one unit. False when the text had to be cut.
inline bool Copy(char* dest, size_t size, const char* source, size_t width,
                 size_t count = kUnlimited) {
  size = Whole(size, width);
  size_t length = Length(source, width, count < size ? count : size);
  const bool fits = length < size;
  if (!fits) length -= width;
  std::memmove(dest, source, length);
  Terminate(dest + length, width);
  return fits;
}

// Raises kHostErrBadParameter for a null pointer or a zero size.
template <typename... Arguments>
void Require(Arguments... arguments) {
  if ((!arguments || ...)) RaiseHostError(kHostErrBadParameter);
}

}  // namespace veltr::units

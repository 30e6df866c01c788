// printf into buffers of a known size.
//
// On every system "%ld" and its kin take 32 bits, as on Windows, and "%lld" takes 64. A format with
// "%n" or an unknown conversion is invalid: it leaves the buffer empty and gives -1.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace veltr {

// As snprintf: the length that the whole text has. 0 without a buffer, a size or a format.
int32_t BoundedFormat(char* buffer, size_t size, const char* format, ...);
int32_t BoundedVFormat(char* buffer, size_t size, const char* format, va_list values);

// The value with four decimals. False, and an empty text, when that does not fit.
bool FloatToText4(float value, char* buffer, size_t size);

// The rest answer the length, or -1 when the text is not whole. They silence the runtime's
// invalid-parameter handler, for good.

// A `maxCount` that asks for as much as the buffer holds.
inline constexpr size_t kTruncateToFit = static_cast<size_t>(-1);

// As vsnprintf_s: text beyond `maxCount` characters is cut, but text that then still overflows the
// buffer leaves it empty.
int32_t VsnprintfBounded(char* buffer, size_t size, size_t maxCount, const char* format,
                         va_list values);
// The buffer must hold `maxCount` characters and a terminator.
int32_t SnprintfBounded(char* buffer, size_t maxCount, const char* format, ...);

template <size_t Size>
void FormatUpToCount(char (&buffer)[Size], size_t maxCount, const char* format, ...) {
  va_list values;
  va_start(values, format);
  VsnprintfBounded(buffer, Size, maxCount, format, values);
  va_end(values);
}

// As sprintf_s: all of the text or none.
template <size_t Size>
int32_t FormatWhole(char (&buffer)[Size], const char* format, ...) {
  va_list values;
  va_start(values, format);
  const int32_t length = VsnprintfBounded(buffer, Size, Size, format, values);
  va_end(values);
  return length;
}

inline constexpr auto& FormatBounded16 = FormatUpToCount<16>;
inline constexpr auto& FormatBounded32 = FormatUpToCount<32>;
inline constexpr auto& FormatBounded24 = FormatWhole<24>;
inline constexpr auto& FormatBounded64 = FormatWhole<64>;
inline constexpr auto& FormatBounded258 = FormatWhole<258>;
inline constexpr auto& FormatBounded260 = FormatWhole<260>;

}  // namespace veltr

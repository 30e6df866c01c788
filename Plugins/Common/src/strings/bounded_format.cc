#include "strings/bounded_format.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/invalid_parameter.h"

namespace veltr {
namespace {

constexpr int32_t kFailed = -1;
constexpr size_t kLargestBuffer = std::numeric_limits<int32_t>::max();

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The format with the single "l" of integer conversions removed; nothing when it is invalid.
std::optional<std::string> PortableFormat(std::string format) {
  for (size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 1)) {
    const size_t modifier = format.find_first_not_of("-+ #0123456789.*", at + 1);
    at = format.find_first_not_of("hlLjzt", modifier);
    if (at == std::string::npos || !IsOneOf(format[at], "diouxXeEfFgGaAcsp%")) return std::nullopt;
    if (format.compare(modifier, at - modifier, "l") == 0 && IsOneOf(format[at], "diouxX")) {
      format.erase(--at, 1);
    }
  }
  return format;
}

// vsnprintf, into a buffer of at least one byte.
int32_t Print(char* buffer, size_t size, const char* format, va_list values) {
  const std::optional<std::string> portable = PortableFormat(format);
  const int length = portable ? std::vsnprintf(buffer, size, portable->c_str(), values) : kFailed;
  if (length >= 0) return length;
  *buffer = 0;
  return kFailed;
}

int32_t Fail(int error) {
  os::ReportInvalidParameter(error);
  return kFailed;
}

}  // namespace

int32_t BoundedFormat(char* buffer, size_t size, const char* format, ...) {
  va_list values;
  va_start(values, format);
  const int32_t length = BoundedVFormat(buffer, size, format, values);
  va_end(values);
  return length;
}

int32_t BoundedVFormat(char* buffer, size_t size, const char* format, va_list values) {
  if (!buffer || size == 0 || !format) return 0;
  buffer[size - 1] = 0;
  return Print(buffer, size, format, values);
}

bool FloatToText4(float value, char* buffer, size_t size) {
  constexpr int kDecimals = 4;
  constexpr double kScale = 1e4;
  if (!buffer || size == 0) return false;
  // Rounded here, away from zero as _fcvt does; to_chars would round a tie to even.
  const double rounded = value == 0 ? 0 : std::round(value * kScale) / kScale;
  const auto [end, error] =
      std::to_chars(buffer, buffer + size - 1, rounded, std::chars_format::fixed, kDecimals);
  const bool fits = error == std::errc();
  *(fits ? end : buffer) = 0;
  return fits;
}

int32_t VsnprintfBounded(char* buffer, size_t size, size_t maxCount, const char* format,
                         va_list values) {
  os::InstallInvalidParameterHandler(nullptr);
  if (!buffer || size == 0) return Fail(EINVAL);
  *buffer = 0;
  if (!format) return Fail(EINVAL);

  const size_t room = std::min(size - 1, maxCount) + 1;
  const int32_t length = Print(buffer, room, format, values);
  if (length == kFailed) return Fail(EINVAL);
  if (static_cast<size_t>(length) < room) return length;
  if (maxCount < size || maxCount == kTruncateToFit) return kFailed;
  *buffer = 0;
  return Fail(ERANGE);
}

int32_t SnprintfBounded(char* buffer, size_t maxCount, const char* format, ...) {
  va_list values;
  va_start(values, format);
  const int32_t length = VsnprintfBounded(buffer, kLargestBuffer, maxCount, format, values);
  va_end(values);
  return length;
}

}  // namespace veltr

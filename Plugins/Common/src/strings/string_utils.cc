#include "strings/string_utils.h"

#include <algorithm>
#include <cstdarg>

#include "strings/characters.h"

namespace veltr::StringUtils {
namespace {

std::string Formatted(std::string_view format, va_list values) {
  std::string text;
  while (!format.empty()) {
    if (TakePrefix(format, "%%")) {
      text += '%';
    } else if (TakePrefix(format, "%d")) {
      text += std::to_string(va_arg(values, int32_t));
    } else if (TakePrefix(format, "%ld")) {
      text += std::to_string(va_arg(values, int64_t));
    } else if (TakePrefix(format, "%lu")) {
      text += std::to_string(va_arg(values, uint64_t));
    } else if (TakePrefix(format, "%s")) {
      if (const char* value = va_arg(values, const char*)) text += value;
    } else if (TakePrefix(format, "%x")) {
      AppendHexDigits(text, va_arg(values, uint32_t), kLowerHexDigits);
    } else if (TakePrefix(format, "%X")) {
      AppendHexDigits(text, va_arg(values, uint32_t), kUpperHexDigits);
    } else {
      text += format.front();
      format.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace

int16_t Compare(std::string_view a, std::string_view b) {
  return static_cast<int16_t>(std::clamp(a.compare(b), -1, 1));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return ToAsciiLower(x) == ToAsciiLower(y); });
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

size_t FindChar(std::string_view text, char byte, size_t from) { return text.find(byte, from); }

size_t Find(std::string_view text, std::string_view pattern, size_t from) {
  return from < text.size() ? text.find(pattern, from) : kNoPosition;
}

size_t RFind(std::string_view text, std::string_view pattern, size_t from) {
  return text.empty() ? kNoPosition : text.rfind(pattern, from);
}

size_t PosInside(std::string_view text, size_t position) {
  return position < text.size() ? 0 : kNoPosition;
}

std::string Substr(std::string_view text, size_t position, size_t count) {
  return std::string(text.substr(std::min(position, text.size()), count));
}

void ToLower(std::string& text) {
  std::transform(text.begin(), text.end(), text.begin(), ToAsciiLower<char>);
}

StringList Split(std::string_view text, char separator) {
  StringList pieces;
  for (size_t end = text.find(separator); end != kNoPosition; end = text.find(separator)) {
    if (end > 0) pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

bool ParseUnsigned(std::string_view text, uint64_t& value) {
  value = 0;
  for (const char digit : text) {
    if (!IsAsciiDigit(digit)) return false;
    value = value * 10 + static_cast<uint64_t>(digit - '0');
  }
  return true;
}

void Format(std::string& out, const char* format, ...) {
  va_list values;
  va_start(values, format);
  out = Formatted(format, values);
  va_end(values);
}

void AppendHexDigits(std::string& out, uint32_t value, std::string_view digits) {
  if (value >= 16) AppendHexDigits(out, value / 16, digits);
  out += digits[value % 16];
}

}  // namespace veltr::StringUtils

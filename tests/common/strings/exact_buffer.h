#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace test {

// Just these bytes, in a heap block of their own, so that the sanitizer sees one byte too many.
class Exact {
 public:
  explicit Exact(std::string_view bytes) : size_(bytes.size()), bytes_(new char[size_]) {
    std::copy(bytes.begin(), bytes.end(), bytes_.get());
  }

  operator char*() const { return bytes_.get(); }
  size_t Size() const { return size_; }
  std::string Bytes() const { return {bytes_.get(), size_}; }

 private:
  size_t size_;
  std::unique_ptr<char[]> bytes_;
};

// Text in which "|" is a zero byte.
inline std::string Narrow(std::string text) {
  std::replace(text.begin(), text.end(), '|', '\0');
  return text;
}

// Big-endian UTF-16 in which "^" is the mark and "|" a zero unit.
inline std::string Wide(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) {
    if (unit == u'^') unit = 0xFEFF;
    if (unit == u'|') unit = 0;
    bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
  }
  return bytes;
}

inline Exact N(const std::string& text) { return Exact(Narrow(text)); }
inline Exact W(std::u16string_view text) { return Exact(Wide(text)); }

}  // namespace test

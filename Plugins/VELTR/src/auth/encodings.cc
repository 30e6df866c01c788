#include "auth/encodings.h"

#include <array>
#include <cstdint>

namespace veltr {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr uint8_t kNotInAlphabet = 127;

constexpr std::array<uint8_t, 256> kValues = [] {
  std::array<uint8_t, 256> values{};
  values.fill(kNotInAlphabet);
  for (size_t i = 0; i < kAlphabet.size(); ++i) values[kAlphabet[i]] = static_cast<uint8_t>(i);
  return values;
}();

// Zero beyond the end.
uint32_t ByteAt(std::string_view text, size_t index) {
  return index < text.size() ? static_cast<uint8_t>(text[index]) : 0;
}

bool IsUnreserved(char character) {
  constexpr std::string_view kLettersAndDigits = kAlphabet.substr(0, kAlphabet.find('+'));
  return kLettersAndDigits.find(character) != std::string_view::npos ||
         std::string_view("-._~").find(character) != std::string_view::npos;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t group =
        ByteAt(bytes, i) << 16 | ByteAt(bytes, i + 1) << 8 | ByteAt(bytes, i + 2);
    text += kAlphabet[group >> 18];
    text += kAlphabet[group >> 12 & 63];
    text += i + 1 < bytes.size() ? kAlphabet[group >> 6 & 63] : kPadding;
    text += i + 2 < bytes.size() ? kAlphabet[group & 63] : kPadding;
  }
  return text;
}

std::string Base64Decode(std::string_view text) {
  const auto value = [&](size_t index) -> uint32_t { return kValues[ByteAt(text, index)]; };
  const auto endsAt = [&](size_t index) { return index >= text.size() || text[index] == kPadding; };

  std::string bytes;
  for (size_t i = 0; i < text.size(); i += 4) {
    bytes += static_cast<char>(value(i) << 2 | (value(i + 1) >> 4 & 3));
    if (endsAt(i + 2)) break;
    bytes += static_cast<char>(value(i + 1) << 4 | (value(i + 2) >> 2 & 15));
    if (endsAt(i + 3)) break;
    bytes += static_cast<char>(value(i + 2) << 6 | value(i + 3));
  }
  return bytes;
}

std::string VELTRUtils::UrlEncode(std::string_view text) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char character : text) {
    const auto byte = static_cast<uint8_t>(character);
    if (IsUnreserved(character)) {
      encoded += character;
    } else {
      encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
    }
  }
  return encoded;
}

}  // namespace veltr

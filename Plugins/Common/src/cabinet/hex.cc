#include "cabinet/hex.h"

#include <charconv>
#include <utility>

#include "strings/characters.h"

namespace veltr {

uint8_t HexDigitValue(char digit) {
  uint8_t value = 0;
  std::from_chars(&digit, &digit + 1, value, /*base=*/16);
  return value;
}

uint8_t HexByte(char high, char low) {
  return static_cast<uint8_t>(HexDigitValue(high) << 4 | HexDigitValue(low));
}

void HexToBytes(std::string& bytes, std::string_view hex) {
  std::string result;
  for (size_t i = 0; i < hex.size(); i += 2) {
    result += static_cast<char>(HexByte(hex[i], i + 1 < hex.size() ? hex[i + 1] : '0'));
  }
  bytes = std::move(result);
}

char HexDigitChar(uint32_t value) { return kUpperHexDigits[value & 0xF]; }

void BytesToHex(std::string& hex, const char* bytes) {
  std::string result;
  for (; bytes && *bytes; ++bytes) {
    const auto byte = static_cast<uint8_t>(*bytes);
    result += {HexDigitChar(byte >> 4), HexDigitChar(byte)};
  }
  hex = std::move(result);
}

}  // namespace veltr

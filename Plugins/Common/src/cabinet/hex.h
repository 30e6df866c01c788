#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veltr {

// A character that is no hexadecimal digit counts as 0.
uint8_t HexDigitValue(char digit);
uint8_t HexByte(char high, char low);
// A lone last digit is the high half of its byte.
void HexToBytes(std::string& bytes, std::string_view hex);

// Upper case, of the low four bits.
char HexDigitChar(uint32_t value);
// Up to the first zero byte.
void BytesToHex(std::string& hex, const char* bytes);

}  // namespace veltr

// Conversions between UTF-16 and the byte forms of text. Bytes that mean nothing become U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "platform/morvane/types.h"

namespace standin {

std::u16string FromUtf8(std::string_view bytes);
std::string ToUtf8(std::u16string_view units);

std::u16string FromUtf16BigEndian(std::string_view bytes);
std::string ToUtf16BigEndian(std::u16string_view units);

struct EncodedBytes {
  std::string bytes;
  size_t lost = 0;  // The characters that became "?".
};

// Both throw HostError for a character set that the host does not know.
std::u16string FromCharset(std::string_view bytes, HostCharset charset);
EncodedBytes ToCharset(std::u16string_view units, HostCharset charset);

// A PDF text string: PDFDocEncoding where that loses nothing, else UTF-16BE behind FE FF.
std::u16string FromPdfText(std::string_view bytes);
std::string ToPdfText(std::u16string_view units);

inline constexpr std::string_view kUtf16Mark = "\xFE\xFF";

// The terminated string at `bytes`: up to a zero byte or, behind FE FF, up to a zero unit.
std::string_view Terminated(const char* bytes);

}  // namespace standin

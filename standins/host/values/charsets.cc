#include "standins/host/values/charsets.h"

#include <utf8.h>

#include <array>

#include "platform/os/code_pages.h"
#include "standins/host/error.h"

namespace standin {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

constexpr std::pair<HostCharset, uint32_t> kCodePages[] = {
    {0, 1252},   {128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253},
    {162, 1254}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {238, 1250},
};

uint32_t CodePageOf(HostCharset charset) {
  for (const auto& [known, codePage] : kCodePages) {
    if (known == charset) return codePage;
  }
  throw HostError(kHostErrBadParameter);
}

// PDFDocEncoding is Latin-1, except in these places (ISO 32000, annex D).
constexpr auto kPdfDocEncoding = [] {
  std::array<char16_t, 256> table{};
  for (size_t byte = 0; byte < table.size(); ++byte) table[byte] = static_cast<char16_t>(byte);
  const auto place = [&](size_t first, std::u16string_view units) {
    for (const char16_t unit : units) table[first++] = unit;
  };
  place(0x18, u"˘ˇˆ˙˝˛˚˜");
  place(0x7F, u"\uFFFD•†‡…—–ƒ⁄‹›−‰„“”‘’‚™ﬁﬂŁŒŠŸŽıłœšž\uFFFD€");
  place(0xAD, u"\uFFFD");
  return table;
}();

// The first character: one unit, or a surrogate pair.
std::u16string_view FirstCharacter(std::u16string_view units) {
  const bool pair =
      units.size() > 1 && (units[0] & 0xFC00) == 0xD800 && (units[1] & 0xFC00) == 0xDC00;
  return units.substr(0, pair ? 2 : 1);
}

std::optional<std::string> EncodeExactly(std::u16string_view units, HostCharset charset) {
  if (charset != kCharsetPdfText) return os::EncodeCodePage(units, CodePageOf(charset));
  const std::u16string_view table(kPdfDocEncoding.data(), kPdfDocEncoding.size());
  std::string bytes;
  for (const char16_t unit : units) {
    const size_t byte = table.find(unit);
    if (byte == std::u16string_view::npos || unit == kReplacement) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace

std::u16string FromUtf8(std::string_view bytes) {
  std::string valid(bytes);
  // The repair takes a sequence that the end cuts short for an error, so give it a sure end.
  valid = utf8::replace_invalid(valid + ' ');
  valid.pop_back();
  return utf8::utf8to16(valid);
}

std::string ToUtf8(std::u16string_view units) {
  std::string bytes;
  while (!units.empty()) {
    const std::u16string_view character = FirstCharacter(units);
    if (character.size() == 1 && (character[0] & 0xF800) == 0xD800) {
      utf8::append(kReplacement, std::back_inserter(bytes));
    } else {
      utf8::utf16to8(character.begin(), character.end(), std::back_inserter(bytes));
    }
    units.remove_prefix(character.size());
  }
  return bytes;
}

std::u16string FromUtf16BigEndian(std::string_view bytes) {
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) << 8 |
                                   static_cast<uint8_t>(bytes[i + 1]));
  }
  return units;
}

std::string ToUtf16BigEndian(std::u16string_view units) {
  std::string bytes;
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit);
  }
  return bytes;
}

std::u16string FromCharset(std::string_view bytes, HostCharset charset) {
  if (charset != kCharsetPdfText) return os::DecodeCodePage(bytes, CodePageOf(charset));
  std::u16string units;
  for (const char byte : bytes) units += kPdfDocEncoding[static_cast<uint8_t>(byte)];
  return units;
}

EncodedBytes ToCharset(std::u16string_view units, HostCharset charset) {
  if (auto bytes = EncodeExactly(units, charset)) return {std::move(*bytes)};
  EncodedBytes result;
  while (!units.empty()) {
    const std::u16string_view character = FirstCharacter(units);
    const std::optional<std::string> bytes = EncodeExactly(character, charset);
    result.bytes += bytes.value_or("?");
    if (!bytes) ++result.lost;
    units.remove_prefix(character.size());
  }
  return result;
}

std::u16string FromPdfText(std::string_view bytes) {
  if (bytes.starts_with(kUtf16Mark)) return FromUtf16BigEndian(bytes.substr(kUtf16Mark.size()));
  return FromCharset(bytes, kCharsetPdfText);
}

std::string ToPdfText(std::u16string_view units) {
  std::optional<std::string> bytes = EncodeExactly(units, kCharsetPdfText);
  if (bytes && !bytes->starts_with(kUtf16Mark)) return std::move(*bytes);
  return std::string(kUtf16Mark) + ToUtf16BigEndian(units);
}

std::string_view Terminated(const char* bytes) {
  if (!bytes) throw HostError(kHostErrBadParameter);
  if (bytes[0] != kUtf16Mark[0] || bytes[1] != kUtf16Mark[1]) return bytes;
  size_t length = 0;
  while (bytes[length] != 0 || bytes[length + 1] != 0) length += 2;
  return {bytes, length};
}

}  // namespace standin

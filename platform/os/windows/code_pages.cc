#include "platform/os/code_pages.h"

#include <windows.h>

namespace os {

std::u16string DecodeCodePage(std::string_view bytes, uint32_t codePage) {
  const int length = static_cast<int>(bytes.size());
  std::wstring wide(bytes.size(), L'\0');
  wide.resize(MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), length));
  return {wide.begin(), wide.end()};
}

std::optional<std::string> EncodeCodePage(std::u16string_view units, uint32_t codePage) {
  const std::wstring wide(units.begin(), units.end());
  const int length = static_cast<int>(wide.size());
  std::string bytes(wide.size() * 2, '\0');
  BOOL lossy = FALSE;
  bytes.resize(WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), length,
                                   bytes.data(), length * 2, nullptr, &lossy));
  if (lossy || bytes.empty() != units.empty()) return std::nullopt;
  return bytes;
}

}  // namespace os

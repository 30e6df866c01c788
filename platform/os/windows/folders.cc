#include "platform/os/folders.h"

#include <windows.h>

#include <shlobj.h>

#include <memory>

namespace os {
namespace {

std::u16string KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(id, 0, nullptr, &path);
  const std::unique_ptr<void, decltype(&CoTaskMemFree)> owner(path, CoTaskMemFree);
  return SUCCEEDED(result) ? std::u16string(path, path + wcslen(path)) : std::u16string();
}

}  // namespace

std::u16string LocalAppDataFolder() { return KnownFolder(FOLDERID_LocalAppData); }

std::u16string LocalAppDataLowFolder() { return KnownFolder(FOLDERID_LocalAppDataLow); }

std::filesystem::path NativePath(std::string_view utf8) {
  return std::u8string(utf8.begin(), utf8.end());
}

}  // namespace os

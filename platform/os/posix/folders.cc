#include "platform/os/folders.h"

#include <utf8.h>

#include <algorithm>

#include "platform/os/system.h"

namespace os {

std::u16string LocalAppDataFolder() {
  std::string folder = ReadEnvironment("XDG_DATA_HOME").value_or("");
  if (folder.empty()) {
    const std::optional<std::string> home = ReadEnvironment("HOME");
    if (!home) return {};
    folder = *home + "/.local/share";
  }
  return utf8::is_valid(folder) ? utf8::utf8to16(folder) : std::u16string();
}

std::u16string LocalAppDataLowFolder() {
  const std::u16string folder = LocalAppDataFolder();
  return folder.empty() ? folder : folder + u"/LocalLow";
}

std::filesystem::path NativePath(std::string_view utf8) {
  std::string path(utf8);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace os

// The user's folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// The known folder LocalAppData; on Linux $XDG_DATA_HOME or ~/.local/share. Empty when unknown.
std::u16string LocalAppDataFolder();

// The known folder LocalAppDataLow; on Linux "LocalLow" within the above. Empty when unknown.
std::u16string LocalAppDataLowFolder();

// A UTF-8 path that was put together with backslashes, as this system's file functions take it.
std::filesystem::path NativePath(std::string_view utf8);

}  // namespace os

// The Windows side of private files, beyond what every system offers: what the tests of this build
// look into.
#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>

namespace os {

using UniqueHandle = std::unique_ptr<void, decltype(&CloseHandle)>;

// The handle through which AppendToPrivateFile writes, on which every write lands at the end and
// which LockFileEx accepts. Null, with the last error set, when the file cannot be opened at once.
UniqueHandle OpenForAppending(const std::filesystem::path& file);

}  // namespace os

#pragma once

namespace standin::storage {

inline constexpr char kName[] = "storage";

// Empties a folder, provided that it lies beneath the local data folder of this host's home. Any
// other is left alone: on Windows, plug-ins name the real user's folders.
void CleanUpStorageFolder(const char* path);

}  // namespace standin::storage

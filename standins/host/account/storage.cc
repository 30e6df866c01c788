#include "standins/host/account/storage.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/os/folders.h"
#include "standins/host/account/user.h"
#include "standins/host/core/configuration.h"

namespace standin::storage {
namespace {

namespace fs = std::filesystem;

bool IsBeneath(const fs::path& path, const fs::path& root) {
  const auto [inRoot, inPath] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return inRoot == root.end() && inPath != path.end();
}

}  // namespace

void CleanUpStorageFolder(const char* path) {
  User::Get().cleanedFolders.emplace_back(path);
  try {
    // Links are followed as far as the home and no further, so that none can lead out of it.
    const Configuration& host = Configuration::Get();
    const fs::path root = fs::canonical(host.home) / host.LocalDataFolder().filename();
    const fs::path folder = fs::canonical(os::NativePath(path));
    if (!IsBeneath(folder, root)) return;

    const std::vector<fs::path> content(fs::directory_iterator(folder), {});
    for (const fs::path& entry : content) fs::remove_all(entry);
  } catch (const fs::filesystem_error&) {
    // A folder that is missing or in use is no concern of the caller's.
  }
}

}  // namespace standin::storage

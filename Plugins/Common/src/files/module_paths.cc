#include "files/module_paths.h"

#include <string>

#include "files/file_names.h"
#include "files/host_path.h"
#include "host/tables.h"

namespace veltr {
namespace {

bool PathBeside(std::string file, const char* name, std::span<char> out) {
  const char* folder = SplitFileName(file.data()).folder;
  const std::string path = folder ? std::string(folder) + '\\' + (name ? name : "") : "";
  return StorePath(path, out) && folder;
}

}  // namespace

bool ModuleFolderPath(std::span<char, os::kMaxPath> out, const char* name) {
  return PathBeside(os::NarrowModulePath(gPluginModule), name, out);
}

bool ModuleFolderFile(std::span<char> out, const char* name) {
  return PathBeside(os::OemToAnsiText(os::NarrowModulePath(gPluginModule)), name, out);
}

UniquePath ModulePathAsHostPath() {
  const std::string file = os::NarrowModulePath(gPluginModule);
  return CHostPath(nullptr, file.c_str(), /*deviceIndependent=*/false).Detach();
}

}  // namespace veltr

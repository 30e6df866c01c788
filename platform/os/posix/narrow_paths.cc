#include "platform/os/narrow_paths.h"

#include <algorithm>

#include "platform/os/folders.h"

namespace os {

std::string NarrowModulePath(ModuleHandle module) {
  std::string path = ModulePath(module);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path.size() < kMaxPath ? path : "";
}

std::string RuntimePath(std::string_view path) { return NativePath(path); }

std::string OemToAnsiText(std::string text) { return text; }

std::string AnsiToOemText(std::string text) { return text; }

}  // namespace os

#include "platform/os/narrow_paths.h"

#include <windows.h>

namespace os {

static_assert(kMaxPath == MAX_PATH);

std::string NarrowModulePath(ModuleHandle module) {
  char path[kMaxPath];
  const DWORD length =
      module ? GetModuleFileNameA(static_cast<HMODULE>(module), path, kMaxPath) : 0;
  return {path, length < kMaxPath ? length : 0};
}

std::string RuntimePath(std::string_view path) { return std::string(path); }

std::string OemToAnsiText(std::string text) {
  OemToCharA(text.c_str(), text.data());
  return text;
}

std::string AnsiToOemText(std::string text) {
  CharToOemA(text.c_str(), text.data());
  return text;
}

}  // namespace os

#include "platform/os/module.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace os {
namespace {

constexpr size_t kLongestPath = 32767;

HMODULE Native(ModuleHandle module) { return static_cast<HMODULE>(module); }

bool IsDecimal(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ModuleHandle ExecutableModule() { return GetModuleHandleW(nullptr); }

std::filesystem::path ModulePath(ModuleHandle module) {
  if (!module) return {};
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(Native(module), path.data(), kLongestPath));
  return path;
}

std::optional<std::string_view> FindModuleResource(ModuleHandle module, const std::string& type,
                                                   const std::string& name) {
  if (!module) return std::nullopt;
  const std::string nameOrId = IsDecimal(name) ? "#" + name : name;
  HRSRC resource =
      FindResourceA(Native(module), nameOrId.c_str(), type == "RCDATA" ? RT_RCDATA : type.c_str());
  HGLOBAL loaded = resource ? LoadResource(Native(module), resource) : nullptr;
  if (!loaded) return std::nullopt;
  return std::string_view(static_cast<const char*>(LockResource(loaded)),
                          SizeofResource(Native(module), resource));
}

std::string LibraryFileName(std::string_view stem) { return std::string(stem) + ".dll"; }

std::string ProgramFileName(std::string_view stem) { return std::string(stem) + ".exe"; }

SharedLibrary::SharedLibrary(const std::filesystem::path& file)
    : handle_(LoadLibraryW(file.c_str())) {
  if (!handle_) {
    const DWORD error = GetLastError();
    throw std::runtime_error("cannot load " + file.string() + ": error " + std::to_string(error));
  }
}

SharedLibrary::~SharedLibrary() { FreeLibrary(Native(handle_)); }

void* SharedLibrary::FindSymbol(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(Native(handle_), name));
}

}  // namespace os

// Executable modules: loading a shared library, and finding a module's file and resources.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// An HMODULE on Windows, a handle of the dynamic loader on Linux.
using ModuleHandle = void*;

ModuleHandle ExecutableModule();

// Empty when the system does not tell.
std::filesystem::path ModulePath(ModuleHandle module);

// The bytes of a resource, valid while the module is loaded. `type` is a custom type or "RCDATA",
// and an id is given as its decimal text. Names are compared without regard to case.
std::optional<std::string_view> FindModuleResource(ModuleHandle module, const std::string& type,
                                                   const std::string& name);

// "<stem>.dll" or "<stem>.so".
std::string LibraryFileName(std::string_view stem);
// "<stem>.exe" or "<stem>".
std::string ProgramFileName(std::string_view stem);

class SharedLibrary {
 public:
  // Throws std::runtime_error when the library cannot be loaded.
  explicit SharedLibrary(const std::filesystem::path& file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  ModuleHandle Handle() const { return handle_; }

  // Null when the library exports no such function.
  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindSymbol(name));
  }

 private:
  void* FindSymbol(const char* name) const;

  ModuleHandle handle_;
};

}  // namespace os

#include "platform/os/module.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>

#include <stdexcept>

#include "platform/os/posix/embedded_resource.h"

namespace os {

ModuleHandle ExecutableModule() { return dlopen(nullptr, RTLD_LAZY); }

std::filesystem::path ModulePath(ModuleHandle module) {
  link_map* map = nullptr;
  if (!module || dlinfo(module, RTLD_DI_LINKMAP, &map) != 0) return {};
  std::error_code error;
  // The loader keeps no name for the executable.
  return std::filesystem::canonical(*map->l_name ? map->l_name : "/proc/self/exe", error);
}

std::optional<std::string_view> FindModuleResource(ModuleHandle module, const std::string& type,
                                                   const std::string& name) {
  if (!module) return std::nullopt;
  const auto* row = static_cast<const EmbeddedResource*>(dlsym(module, "ModuleResources"));
  for (; row && row->type; ++row) {
    if (type == row->type && strcasecmp(name.c_str(), row->name) == 0) {
      return std::string_view(row->bytes, row->size);
    }
  }
  return std::nullopt;
}

std::string LibraryFileName(std::string_view stem) { return std::string(stem) + ".so"; }

std::string ProgramFileName(std::string_view stem) { return std::string(stem); }

SharedLibrary::SharedLibrary(const std::filesystem::path& file)
    : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::FindSymbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace os

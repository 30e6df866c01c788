#pragma once

#include <cstddef>

namespace os {

// ELF has no resources, so a module that carries some exports an array of these under the name
// `ModuleResources`, ended by a row of nulls. cmake/Resources.cmake generates it.
struct EmbeddedResource {
  const char* type;
  const char* name;
  const char* bytes;
  size_t size;
};

}  // namespace os

#include "platform/os/c_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace os {

void* ReallocateForFilling(void* block, size_t size) {
  // From this size on, the C library gives a block a mapping of its own.
  constexpr size_t kOwnMappingSize = 32 << 20;

  block = std::realloc(block, size);
  if (block && size >= kOwnMappingSize) {
    // Advice for less than the whole mapping would split it, and realloc would then have to copy.
    const size_t lead = reinterpret_cast<uintptr_t>(block) % static_cast<size_t>(getpagesize());
    madvise(static_cast<char*>(block) - lead, lead + malloc_usable_size(block), MADV_HUGEPAGE);
  }
  return block;
}

}  // namespace os

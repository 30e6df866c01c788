// The C library's heap, for blocks that pass between the modules of a process or that grow.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace os {

struct CHeapDeleter {
  void operator()(void* block) const { std::free(block); }
};

template <typename T>
using CHeapPtr = std::unique_ptr<T, CHeapDeleter>;

// realloc, for a block that is going to be filled from its start. Where the system allows it, a
// large block gets huge pages, which are several times cheaper to touch for the first time.
void* ReallocateForFilling(void* block, size_t size);

}  // namespace os

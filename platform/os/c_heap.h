// The C library's heap, for blocks that pass between the modules of a process.
#pragma once

#include <cstdlib>
#include <memory>

namespace os {

struct CHeapDeleter {
  void operator()(void* block) const { std::free(block); }
};

template <typename T>
using CHeapPtr = std::unique_ptr<T, CHeapDeleter>;

}  // namespace os

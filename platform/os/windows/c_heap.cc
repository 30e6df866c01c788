#include "platform/os/c_heap.h"

namespace os {

// Large pages need a privilege that an application does not have.
void* ReallocateForFilling(void* block, size_t size) { return std::realloc(block, size); }

}  // namespace os

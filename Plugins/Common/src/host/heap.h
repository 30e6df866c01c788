// The host's heap, for memory that passes between us and the host.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace veltr {

// Null when the size does not fit 32 bits or the host has no memory.
void* HeapAllocZeroed(uint32_t count, uint32_t size);
// A block with a copy of `source`, or null.
void* MemDupOnHeap(const void* source, uint32_t size);

// These raise kHostErrOutOfMemory instead. A failed reallocation leaves the block as it is.
void* HeapAllocZeroedOrRaise(uint32_t count, uint32_t size);
void* HeapAllocOrRaise(uint32_t size);
void* HeapReallocOrRaise(void* block, uint32_t size);

void HeapFreeIfSet(void* block);

struct HeapDeleter {
  void operator()(void* block) const { HeapFreeIfSet(block); }
};

template <typename T>
using HeapPtr = std::unique_ptr<T, HeapDeleter>;

// A copy of `bytes` that ends in either encoding. Raises when there is no memory.
HeapPtr<char> NewHeapString(std::string_view bytes);

}  // namespace veltr

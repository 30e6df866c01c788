#include "host/heap.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"

namespace veltr {
namespace {

constexpr uint32_t kLargestBlock = std::numeric_limits<uint32_t>::max();

void* OrRaise(void* block) {
  if (!block) RaiseHostError(kHostErrOutOfMemory);
  return block;
}

}  // namespace

void* HeapAllocZeroed(uint32_t count, uint32_t size) {
  const uint64_t total = uint64_t{count} * size;
  if (total > kLargestBlock) return nullptr;
  void* block = gMorvSupportHFT->heap.Allocate(total);
  return block ? std::memset(block, 0, total) : nullptr;
}

void* MemDupOnHeap(const void* source, uint32_t size) {
  void* block = gMorvSupportHFT->heap.Allocate(size);
  return block && size > 0 ? std::memcpy(block, source, size) : block;
}

void* HeapAllocZeroedOrRaise(uint32_t count, uint32_t size) {
  return OrRaise(HeapAllocZeroed(count, size));
}

void* HeapAllocOrRaise(uint32_t size) { return OrRaise(gMorvSupportHFT->heap.Allocate(size)); }

void* HeapReallocOrRaise(void* block, uint32_t size) {
  if (!block) return HeapAllocZeroedOrRaise(1, size);
  return OrRaise(gMorvSupportHFT->heap.Reallocate(block, size));
}

void HeapFreeIfSet(void* block) {
  if (block) gMorvSupportHFT->heap.Free(block);
}

HeapPtr<char> NewHeapString(std::string_view bytes) {
  // Any bytes may begin like UTF-16, whose zero unit lies at an even offset.
  const uint32_t terminator = bytes.size() % 2 == 0 ? 2 : 3;
  if (bytes.size() > kLargestBlock - terminator) RaiseHostError(kHostErrOutOfMemory);
  const uint32_t size = static_cast<uint32_t>(bytes.size()) + terminator;
  HeapPtr<char> copy(static_cast<char*>(HeapAllocZeroedOrRaise(1, size)));
  std::copy(bytes.begin(), bytes.end(), copy.get());
  return copy;
}

}  // namespace veltr

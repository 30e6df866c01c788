#include "standins/host/core/heap.h"

#include <cstring>

#include "standins/host/gate.h"

namespace standin {
namespace {
namespace heap {

constexpr char kName[] = "heap";

void* Allocate(size_t size) { return Heap::Get().Allocate(size); }
void* Reallocate(void* block, size_t size) { return Heap::Get().Reallocate(block, size); }

void Free(void* block) {
  if (block) Heap::Get().TakeBack(block);
}

}  // namespace heap
}  // namespace

constinit const HeapOps kHeapOps = {
    ENTRY_NEVER_RAISES(heap, Allocate),
    ENTRY_NEVER_RAISES(heap, Reallocate),
    ENTRY_NEVER_RAISES(heap, Free),
};

void* Heap::Allocate(size_t size) {
  // Never zero, so that a caller who relies on fresh memory being clean is found out.
  constexpr int kFiller = 0xA5;
  void* block = Gate::Get().MayAllocate() ? std::malloc(std::max<size_t>(size, 1)) : nullptr;
  if (block) blocks_[block] = {Block(std::memset(block, kFiller, size)), size};
  return block;
}

void* Heap::Reallocate(void* block, size_t size) {
  void* moved = Allocate(size);
  if (moved && block) {
    std::memcpy(moved, block, std::min(size, SizeOf(block)));
    TakeBack(block);
  }
  return moved;
}

char* Heap::LendCopy(std::string_view bytes) {
  auto* copy = static_cast<char*>(Allocate(bytes.size() + 2));
  if (!copy) throw HostError(kHostErrOutOfMemory);
  std::fill_n(std::copy(bytes.begin(), bytes.end(), copy), 2, '\0');
  return copy;
}

Heap::Block Heap::TakeBack(void* block) {
  auto node = blocks_.extract(block);
  if (!node) Misuse("the plug-in gave up a block that it does not own");
  return std::move(node.mapped().block);
}

size_t Heap::SizeOf(void* block) const {
  const auto loan = blocks_.find(block);
  if (loan == blocks_.end()) Misuse("the plug-in passed a block that it does not own");
  return loan->second.size;
}

}  // namespace standin

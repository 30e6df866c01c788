#pragma once

#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/morvane/morv_support.h"
#include "standins/host/facility.h"

namespace standin {

// The blocks of the host heap that a plug-in owns.
class Heap : public Facility<Heap> {
 public:
  struct Freer {
    void operator()(void* block) const { std::free(block); }
  };
  // A block that has become the host's.
  using Block = std::unique_ptr<void, Freer>;

  // Null when there is no memory.
  void* Allocate(size_t size);
  void* Reallocate(void* block, size_t size);

  // A copy of `bytes` for the plug-in, with two zero bytes behind it. Throws HostError.
  char* LendCopy(std::string_view bytes);
  // The plug-in frees the block, or hands it over to the host.
  Block TakeBack(void* block);

  size_t SizeOf(void* block) const;
  size_t LiveBlocks() const { return blocks_.size(); }

 private:
  struct Loan {
    Block block;
    size_t size;
  };

  std::unordered_map<void*, Loan> blocks_;
};

extern const HeapOps kHeapOps;

}  // namespace standin

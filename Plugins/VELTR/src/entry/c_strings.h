// Texts for the callers of the exported table, who release them with free(). Without memory, these
// throw std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string_view>

#include "platform/os/c_heap.h"

namespace veltr {

template <typename Element>
os::CHeapPtr<Element> NewZeroed(size_t count) {
  os::CHeapPtr<Element> block(static_cast<Element*>(std::calloc(count, sizeof(Element))));
  if (!block) throw std::bad_alloc();
  return block;
}

// It ends with two zero bytes, like the host's own.
inline os::CHeapPtr<char> NewCString(std::string_view text) {
  os::CHeapPtr<char> copy = NewZeroed<char>(text.size() + 2);
  text.copy(copy.get(), text.size());
  return copy;
}

// Room for `count` such texts and a null behind them. It owns what is put into it.
class CStringArray {
 public:
  explicit CStringArray(size_t count) : texts_(NewZeroed<char*>(count + 1)) {}
  ~CStringArray() {
    for (char** text = texts_.get(); text && *text; ++text) std::free(*text);
  }

  char** Get() const { return texts_.get(); }
  char** Release() { return texts_.release(); }

 private:
  os::CHeapPtr<char*> texts_;
};

}  // namespace veltr

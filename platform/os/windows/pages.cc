#include "platform/os/pages.h"

#include <windows.h>

namespace os {

Pages::Pages(size_t size) {
  void* start = VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (start) bytes_ = {static_cast<char*>(start), size};
}

Pages::~Pages() {
  if (!bytes_.empty()) VirtualFree(bytes_.data(), 0, MEM_RELEASE);
}

}  // namespace os

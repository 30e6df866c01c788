// The image resources of the plug-in's own module. A name with ".png" in it is a "PNGI" resource;
// any other, and every id, is RCDATA. Nothing here raises: a failure is a null result.
#pragma once

#include <cstdint>
#include <memory>

#include "host/frame.h"
#include "host/handles.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"

namespace veltr {

// An empty resource counts as missing. The size is 0 on failure.
HeapPtr<char> LoadResourceCopy(const char* name, uint32_t& size);
HeapPtr<char> LoadResourceCopyById(uint16_t id, uint32_t& size);
// False, with a size of 0, also for a resource that is too large to tell.
bool ResourceSizeById(uint16_t id, uint16_t& size);

// The resource is loaded by the first read. It must exist, unless the name has an 'N' before its
// first dot: the normal state of an icon always gets a stream.
UniqueStream OpenResourceStream(const char* name);
UniqueStream MemoryStreamFromResourceId(uint16_t id);

// A stream that owns `source`, and reads by its `size_t Read(char* buffer, size_t size)`. A read
// that fails answers 0.
template <typename Source>
UniqueStream OpenProcedureStream(std::unique_ptr<Source> source) {
  static constexpr StreamProcedures kProcedures = {
      sizeof(StreamProcedures),
      [](char* buffer, size_t size, void* self) {
        return ContainOr(0, [&] { return static_cast<Source*>(self)->Read(buffer, size); });
      },
      [](void* self) { delete static_cast<Source*>(self); },
      {},
  };
  UniqueStream stream;
  TryHost([&] {
    stream.reset(gMorvSupportHFT->streams.OpenProcedures(&kProcedures, source.get()));
    static_cast<void>(source.release());
  });
  return stream;
}

}  // namespace veltr

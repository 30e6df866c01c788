// The two records by which the host takes a single icon. Null when the host has no memory.
#pragma once

#include <cstdint>
#include <memory>

#include "host/handles.h"
#include "host/heap.h"
#include "platform/morvane/icon.h"

namespace veltr {

// From two icon resources of the plug-in's own module.
HeapPtr<SystemIconRecord> CreateIconRecordFromIds(uint16_t first, uint16_t second);

class IconDataProvider {
 public:
  virtual ~IconDataProvider() = default;

  virtual IconSize Size() const = 0;
  virtual uint32_t DataLength() const = 0;
  virtual UniqueStream OpenData() const = 0;
};

struct IconDataRecordDeleter {
  void operator()(IconDataRecord* record) const { record->procs->Destroy(record); }
};
using UniqueIconDataRecord = std::unique_ptr<IconDataRecord, IconDataRecordDeleter>;

// An icon of the first provider's size, whose data is the first's followed by the second's. Both
// must outlive the record.
UniqueIconDataRecord CreateIconDataRecord(const IconDataProvider& first,
                                          const IconDataProvider& second);

}  // namespace veltr

#include "dialogs/icon_records.h"

#include <utility>

#include "dialogs/resource_streams.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/os/window.h"

namespace veltr {
namespace {

// Null when there is no memory.
template <typename Record>
HeapPtr<Record> CopyToHeap(const Record& record) {
  return HeapPtr<Record>(static_cast<Record*>(MemDupOnHeap(&record, sizeof(record))));
}

size_t ConcatenatedStreamRead(QSStream first, QSStream second, char* buffer, size_t size) {
  const StreamOps& streams = gMorvSupportHFT->streams;
  const size_t length = streams.Read(buffer, 1, size, first);
  return length < size ? length + streams.Read(buffer + length, 1, size - length, second) : length;
}

struct ConcatenatedStreams {
  size_t Read(char* buffer, size_t size) const {
    return ConcatenatedStreamRead(first.get(), second.get(), buffer, size);
  }

  UniqueStream first;
  UniqueStream second;
};

struct Providers {
  const IconDataProvider* first;
  const IconDataProvider* second;
};

const Providers& ProvidersOf(const IconDataRecord* record) {
  return *static_cast<const Providers*>(record->clientData);
}

void GetSize(IconDataRecord* record, IconSize* size) {
  *size = ContainOr(IconSize{}, [record] { return ProvidersOf(record).first->Size(); });
}

uint32_t GetDataLength(IconDataRecord* record) {
  const Providers& providers = ProvidersOf(record);
  return ContainOr(0,
                   [&] { return providers.first->DataLength() + providers.second->DataLength(); });
}

QSStream OpenData(IconDataRecord* record) {
  return ContainOr(nullptr, [record]() -> QSStream {
    auto streams = std::make_unique<ConcatenatedStreams>();
    streams->first = ProvidersOf(record).first->OpenData();
    streams->second = ProvidersOf(record).second->OpenData();
    if (!streams->first || !streams->second) return nullptr;
    return OpenProcedureStream(std::move(streams)).release();
  });
}

void Destroy(IconDataRecord* record) {
  HeapFreeIfSet(record->clientData);
  HeapFreeIfSet(record);
}

constexpr IconDataProcs kProcs = {
    sizeof(IconDataProcs), 0, GetSize, GetDataLength, OpenData, Destroy, nullptr};

}  // namespace

HeapPtr<SystemIconRecord> CreateIconRecordFromIds(uint16_t first, uint16_t second) {
  HeapPtr<SystemIconRecord> record = CopyToHeap(SystemIconRecord{});
  if (!record) return nullptr;
  record->icons[0] = os::LoadIconResource(gPluginModule, first);
  record->icons[1] = os::LoadIconResource(gPluginModule, second);
  return record;
}

UniqueIconDataRecord CreateIconDataRecord(const IconDataProvider& first,
                                          const IconDataProvider& second) {
  HeapPtr<Providers> providers = CopyToHeap(Providers{&first, &second});
  HeapPtr<IconDataRecord> record = CopyToHeap(IconDataRecord{});
  if (!providers || !record) return nullptr;
  record->procs = &kProcs;
  record->clientData = providers.release();
  return UniqueIconDataRecord(record.release());
}

}  // namespace veltr

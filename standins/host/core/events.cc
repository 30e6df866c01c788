#include "standins/host/core/events.h"

#include "standins/host/gate.h"

namespace standin {
namespace {
namespace events {

constexpr char kName[] = "events";

void Record(const char* section, const char* name, const char* value) {
  Events::Get().recorded.push_back(std::string(section) + "/" + name + "=" + value);
}

void RecordFileEvent(const FileEventRecord* record) {
  Events::Get().fileEvents.emplace_back(record->json);
}

}  // namespace events
}  // namespace

constinit const EventOps kEventOps = {
    ENTRY_NEVER_RAISES(events, Record),
    ENTRY_NEVER_RAISES(events, RecordFileEvent),
};

}  // namespace standin

#include "standins/host/ui/cursors.h"

#include "standins/host/gate.h"

namespace standin {
namespace {

namespace cursors {

constexpr char kName[] = "cursors";

HostCursor Get() { return Cursors::Get().current; }
void Set(HostCursor cursor) { Cursors::Get().current = cursor; }

HostCursor GetStandard(int32_t number) {
  return number == kWaitCursor ? &Cursors::Get().wait : &Cursors::Get().arrow;
}

void SetBusy(QSBool busy, uint32_t /*flags*/) {
  Cursors::Get().busy = busy;
  if (busy) Set(GetStandard(kWaitCursor));
}

}  // namespace cursors
}  // namespace

constinit const CursorOps kCursorOps = {
    ENTRY_NEVER_RAISES(cursors, Get),
    ENTRY_NEVER_RAISES(cursors, Set),
    ENTRY_NEVER_RAISES(cursors, GetStandard),
    ENTRY_NEVER_RAISES(cursors, SetBusy),
};

}  // namespace standin

#include "ui/cursors.h"

#include <utility>

#include "host/tables.h"
#include "platform/morvane/morv_view.h"

namespace veltr {
namespace {

bool gBusy = false;
HostCursor gCursorBeforeBusy = nullptr;

const CursorOps& Cursors() { return gMorvViewHFT->cursors; }

}  // namespace

void StCursor::Begin(int32_t standardCursor) {
  if (Activate()) Cursors().Set(Cursors().GetStandard(standardCursor));
}

void StCursor::BeginWithCursor(HostCursor cursor) {
  if (Activate()) Cursors().Set(cursor);
}

void StCursor::BeginBusy() {
  if (Activate()) Cursors().SetBusy(true, 0);
}

void StCursor::End() {
  if (!std::exchange(active_, false)) return;
  Cursors().SetBusy(false, 0);
  Cursors().Set(savedCursor_ ? savedCursor_ : Cursors().GetStandard(kArrowCursor));
}

bool StCursor::Activate() {
  if (std::exchange(active_, true)) return false;
  savedCursor_ = Cursors().Get();
  return true;
}

void SetBusyCursor(bool on) {
  if (on && !gBusy) {
    gCursorBeforeBusy = Cursors().Get();
    Cursors().Set(Cursors().GetStandard(kWaitCursor));
  } else if (gCursorBeforeBusy) {
    Cursors().Set(std::exchange(gCursorBeforeBusy, nullptr));
  }
  gBusy = on;
}

}  // namespace veltr

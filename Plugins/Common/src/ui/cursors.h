// Showing a cursor for a while. Nothing here raises. Main thread only.
#pragma once

#include <cstdint>

#include "platform/morvane/progress.h"

namespace veltr {

// Shows a cursor, or the host's busy state, until End or the end of the scope. Either brings back
// the earlier cursor and switches the busy state off.
class StCursor {
 public:
  struct Busy {};

  explicit StCursor(int32_t standardCursor) { Begin(standardCursor); }
  explicit StCursor(HostCursor cursor) { BeginWithCursor(cursor); }
  explicit StCursor(Busy) { BeginBusy(); }
  StCursor(const StCursor&) = delete;
  StCursor& operator=(const StCursor&) = delete;
  ~StCursor() { End(); }

  // These start it again after End, and do nothing while it is active.
  void Begin(int32_t standardCursor);
  void BeginWithCursor(HostCursor cursor);
  void BeginBusy();

  void End();

 private:
  // False when it is active already.
  bool Activate();

  HostCursor savedCursor_ = nullptr;
  bool active_ = false;
};

// One switch for the whole plug-in. It does not nest: any call while it is on brings back the
// earlier cursor.
void SetBusyCursor(bool on);

}  // namespace veltr

#pragma once

#include "platform/morvane/progress.h"
#include "standins/host/facility.h"

struct HostCursorRec {};

namespace standin {

struct Cursors : Facility<Cursors> {
  HostCursorRec arrow;
  HostCursorRec wait;

  HostCursor current = &arrow;
  bool busy = false;
};

extern const CursorOps kCursorOps;

}  // namespace standin

// The "UITCORE" table: the host's dialog manager. A host need not have one.
#pragma once

#include "platform/morvane/types.h"

// The module in which the dialog manager looks for strings and layouts. [never raises]
struct ResourceContextOps {
  HostModule (*Get)();
  void (*Set)(HostModule module);
};

struct UITCoreTable {
  ResourceContextOps resourceContext;
};

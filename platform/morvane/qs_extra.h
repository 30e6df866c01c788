// The "QSExtra" table: the host's value types.
#pragma once

#include "platform/morvane/cabinet.h"
#include "platform/morvane/date.h"
#include "platform/morvane/text.h"

struct QSExtraTable {
  TextOps texts;
  CabinetOps cabinets;
  DateOps dates;
  TimeSpanOps timeSpans;
  PeriodOps periods;
};

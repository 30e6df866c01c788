// Host dates: points in time.
#pragma once

#include "platform/morvane/types.h"

using QSDate = struct QSDateRec*;

enum class DateFormat : int32_t { kPdf = 1 };

struct DateOps {
  // The start of 1970. The caller destroys it.
  QSDate (*New)();
  void (*Destroy)(QSDate date);  // [never raises]
  void (*SetToNow)(QSDate date);
  // A block on the host heap, which the caller frees.
  char* (*ToString)(QSDate date, DateFormat format);
};

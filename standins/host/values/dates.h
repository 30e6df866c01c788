#pragma once

#include <ctime>

#include "platform/morvane/date.h"
#include "standins/host/facility.h"

struct QSDateRec {
  std::time_t time = 0;
};

namespace standin {

struct Dates : Facility<Dates> {
  Loans<QSDateRec> loans;
};

extern const DateOps kDateOps;
extern const ClockOps kClockOps;

}  // namespace standin

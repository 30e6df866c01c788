#pragma once

#include "platform/morvane/morv_support.h"

namespace standin {

// Rounds to the nearest value and saturates.
QSFixed ToFixed(double value);
double FromFixed(QSFixed value);

extern const FixedOps kFixedOps;

}  // namespace standin

#pragma once

#include "platform/morvane/date.h"

namespace standin {

extern const DateTextOps kDateTextOps;

}  // namespace standin

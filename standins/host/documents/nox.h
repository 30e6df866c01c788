#pragma once

#include "platform/morvane/nox.h"

namespace standin {

extern const NoxDocumentOps kNoxDocumentOps;
extern const NoxObjectOps kNoxObjectOps;

}  // namespace standin

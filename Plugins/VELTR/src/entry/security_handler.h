// The security handler "MicrosoftIRMServices". [main thread]
#pragma once

#include "platform/morvane/types.h"
#include "platform/os/export.h"

namespace veltr {

// Registers it with the host, unless that has been done. False when the host refuses.
bool RegisterCryptHandler();
void ResetCryptHandlerRegistered();

}  // namespace veltr

// A hook for the host's test harness. It grants nothing, and answers null.
extern "C" OS_EXPORT void* iVELTRSetTestPerms(PDDoc document, QSCabinet permissions);

// Windows' places, kept in the section "Positions" of the preferences.
#pragma once

#include "platform/morvane/types.h"

namespace veltr {

void PrefSaveWindowPos(HostWindow window, const char* key);

// Centres a window whose place is unknown. Either way it ends up on the screen.
void PrefRestoreWindowPos(HostWindow window, const char* key, bool resize);

}  // namespace veltr

// What kind of host the plug-in runs in.
#pragma once

#include <string_view>

#include "platform/morvane/types.h"

namespace veltr {

// Whether the process's executable is none of the host's own. False when that cannot be told.
bool IsForeignHostProcess();
bool IsForeignExecutable(std::string_view path);

// By the user's language preference, or else by the host's language. Asked once.
bool IsEnglishHost();

// Whether the host's interface is dark. Asked once; 0 as long as its tables cannot be had.
QSBool CachedHostUiAnswer();

}  // namespace veltr

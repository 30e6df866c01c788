#pragma once

#include <string>

namespace veltr {

// The local time as ctime gives it, without the newline: "Sun Jan  3 15:04:05 2027". Any thread.
std::string CurrentTimeText();

}  // namespace veltr

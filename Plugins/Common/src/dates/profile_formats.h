// From the date and time formats of Windows to what the host understands.
#pragma once

#include <string>
#include <string_view>

namespace veltr {

// "DMY", "YMD" or "MDY".
const char* DateOrderOf(std::string_view shortDate);

// The date and the time of day, in placeholders such as "${Month}".
std::string PlaceholderPatternOf(std::string_view longDate, std::string_view timeSeparator,
                                 bool twelveHourClock);

}  // namespace veltr

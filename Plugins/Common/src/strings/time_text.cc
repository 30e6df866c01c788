#include "strings/time_text.h"

#include <ctime>
#include <optional>

#include "platform/os/system.h"
#include "strings/bounded_format.h"

namespace veltr {

// Neither ctime, whose buffer all threads share, nor strftime, which follows the host's locale.
std::string CurrentTimeText() {
  constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  constexpr int kFirstYear = 1900;

  const std::optional<std::tm> now = os::LocalTime(std::time(nullptr));
  if (!now) return {};
  char text[32];
  BoundedFormat(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", kDays[now->tm_wday],
                kMonths[now->tm_mon], now->tm_mday, now->tm_hour, now->tm_min, now->tm_sec,
                now->tm_year + kFirstYear);
  return text;
}

}  // namespace veltr

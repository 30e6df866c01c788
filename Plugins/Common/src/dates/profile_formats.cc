#include "dates/profile_formats.h"

namespace veltr {
namespace {

struct Placeholder {
  char letter;
  size_t run;
  std::string_view name;
};

constexpr size_t kAnyRun = 0;

// The first that matches holds.
constexpr Placeholder kPlaceholders[] = {
    {'M', 4, "${Month}"}, {'M', 3, "${Mon}"},      {'M', kAnyRun, "${mm}"}, {'d', 4, "${Day}"},
    {'d', 3, "${Dy}"},    {'d', kAnyRun, "${dd}"}, {'y', 4, "${yyyy}"},     {'y', kAnyRun, "${yy}"},
};

// `run` repeats one character.
std::string_view Translate(std::string_view run) {
  for (const Placeholder& each : kPlaceholders) {
    if (each.letter == run[0] && (each.run == run.size() || each.run == kAnyRun)) return each.name;
  }
  return run;
}

}  // namespace

const char* DateOrderOf(std::string_view shortDate) {
  if (shortDate.starts_with('d')) return "DMY";
  return shortDate.starts_with('y') ? "YMD" : "MDY";
}

std::string PlaceholderPatternOf(std::string_view longDate, std::string_view timeSeparator,
                                 bool twelveHourClock) {
  std::string pattern;
  for (bool quoted = false; !longDate.empty();) {
    const std::string_view run = longDate.substr(0, longDate.find_first_not_of(longDate[0]));
    if (run[0] != '\'') {
      pattern += quoted ? run : Translate(run);
    } else if (run.size() % 2 == 1) {
      quoted = !quoted;
    }
    longDate.remove_prefix(run.size());
  }
  pattern += twelveHourClock ? " ${hh12}" : " ${hh24}";
  pattern.append(timeSeparator).append("${mi}").append(timeSeparator).append("${ss}");
  return twelveHourClock ? pattern + " ${am}" : pattern;
}

}  // namespace veltr

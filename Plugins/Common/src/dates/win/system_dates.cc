#include "dates/win/system_dates.h"

#include <windows.h>

#include <string>

#include "dates/profile_formats.h"
#include "dates/time_record.h"
#include "strings/safe_string.h"

namespace veltr {
namespace {

constexpr char kSection[] = "Intl";
constexpr DWORD kSettingSize = 130;

std::string Setting(const char* key, const char* fallback) {
  char value[kSettingSize];
  return {value, GetProfileStringA(kSection, key, fallback, value, kSettingSize)};
}

}  // namespace

void TimeRecordFromSystemTime(HostTimeRecord& record, const SYSTEMTIME& time) {
  const auto field = [](WORD value) { return static_cast<int16_t>(value); };
  record = {field(time.wYear),         field(time.wMonth),     field(time.wDay),
            field(time.wHour),         field(time.wMinute),    field(time.wSecond),
            field(time.wMilliseconds), field(time.wDayOfWeek), LocalZoneOffset()};
}

void ShortDateOrder(char* buffer, uint16_t size) {
  QSstrcpy_safe(buffer, size, DateOrderOf(Setting("sShortDate", "M/d/yy")));
}

void LongDateTimePattern(char* buffer, uint16_t size) {
  const bool twelveHourClock = GetProfileIntA(kSection, "iTime", 0) == 0;
  const std::string pattern = PlaceholderPatternOf(Setting("sLongDate", "MMMM' 'dd', 'yyyy"),
                                                   Setting("sTime", ":"), twelveHourClock);
  QSstrcpy_safe(buffer, size, pattern.c_str());
}

}  // namespace veltr

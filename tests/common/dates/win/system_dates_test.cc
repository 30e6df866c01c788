#include "dates/win/system_dates.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "dates/profile_formats.h"

namespace veltr {
namespace {

std::string UserSetting(LCTYPE type) {
  char value[130] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, type, value, sizeof value);
  return value;
}

TEST(SystemDates, TheProfileGivesTheUsersFormatsCutToFit) {
  char buffer[200];
  ShortDateOrder(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, DateOrderOf(UserSetting(LOCALE_SSHORTDATE)));
  const std::string pattern = PlaceholderPatternOf(
      UserSetting(LOCALE_SLONGDATE), UserSetting(LOCALE_STIME), UserSetting(LOCALE_ITIME) == "0");
  LongDateTimePattern(buffer, sizeof buffer);
  EXPECT_EQ(buffer, pattern);
  LongDateTimePattern(buffer, 5);
  EXPECT_EQ(buffer, pattern.substr(0, 4));
}

TEST(SystemDates, TheDayOfTheWeekMovesBehindTheTime) {
  HostTimeRecord record;
  TimeRecordFromSystemTime(record, {2024, 3, 2, 5, 14, 7, 9, 250});
  EXPECT_EQ(record.day, 5);
  EXPECT_EQ(record.millisecond, 250);
  EXPECT_EQ(record.dayOfWeek, 2);
}

}  // namespace
}  // namespace veltr

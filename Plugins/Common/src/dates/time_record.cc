#include "dates/time_record.h"

#include <optional>
#include <tuple>

#include "host/tables.h"
#include "platform/morvane/core_tool.h"
#include "platform/os/system.h"

namespace veltr {
namespace {

constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kDaysPerWeek = 7;
constexpr int kFirstTmYear = 1900;

int MinuteOfDay(const std::tm& time) { return time.tm_hour * kMinutesPerHour + time.tm_min; }

}  // namespace

int16_t LocalZoneOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  const std::optional<std::tm> local = os::LocalTime(now);
  const std::optional<std::tm> utc = os::UniversalTime(now);
  if (!local || !utc) return 0;
  const auto localDay = std::tie(local->tm_year, local->tm_yday);
  const auto utcDay = std::tie(utc->tm_year, utc->tm_yday);
  const int days = (localDay > utcDay) - (localDay < utcDay);
  const int minutes = days * kMinutesPerDay + MinuteOfDay(*local) - MinuteOfDay(*utc);
  return static_cast<int16_t>(minutes % kMinutesPerDay);
}

int16_t LocalZoneOffset() {
  return static_cast<int16_t>(LocalZoneOffsetMinutes() / kMinutesPerZoneStep);
}

uint32_t CurrentTime() { return static_cast<uint32_t>(std::time(nullptr)); }

// Zeller's congruence, whose year begins in March.
int16_t DayOfWeek(const HostTimeRecord& record) {
  const bool beforeMarch = record.month == 1 || record.month == 2;
  const int m = beforeMarch ? record.month + 12 : record.month;
  const int y = beforeMarch ? record.year - 1 : record.year;
  const int days = record.day + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400;
  return static_cast<int16_t>((days % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek);
}

void TimeRecordFromTime(HostTimeRecord& record, std::time_t time) {
  record = {};
  if (time == 0) return gCoreToolHFT->clock.ReadLocalTime(&record);
  const std::optional<std::tm> local = os::LocalTime(time);
  if (!local) return;
  record.year = static_cast<int16_t>(int64_t{local->tm_year} + kFirstTmYear);
  record.month = static_cast<int16_t>(local->tm_mon + 1);
  record.day = static_cast<int16_t>(local->tm_mday);
  record.hour = static_cast<int16_t>(local->tm_hour);
  record.minute = static_cast<int16_t>(local->tm_min);
  record.second = static_cast<int16_t>(local->tm_sec);
  record.dayOfWeek = static_cast<int16_t>(local->tm_wday);
  record.offset = LocalZoneOffset();
}

}  // namespace veltr

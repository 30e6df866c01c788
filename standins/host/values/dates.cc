#include "standins/host/values/dates.h"

#include <chrono>
#include <cstdio>

#include "platform/os/system.h"
#include "standins/host/core/heap.h"
#include "standins/host/gate.h"
#include "standins/host/values/time_spans.h"

namespace standin {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondsPerZoneStep = kMinutesPerZoneStep * kSecondsPerMinute;
constexpr int kFirstTmYear = 1900;
// About 27000 years to either side of 1970, so that a record can show every date.
constexpr int64_t kFarthestDate = 10'000'000 * kSecondsPerDay;

std::time_t CheckedDate(int64_t time) {
  if (time < -kFarthestDate || time > kFarthestDate) throw HostError(kHostErrBadParameter);
  return time;
}

chrono::sys_days DayOf(std::time_t time) {
  return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(time)));
}

// The time at which a clock in UTC shows these fields.
int64_t TimeShowing(int year, int month, int day, int hour, int minute, int second) {
  const chrono::year_month start = chrono::year(year) / chrono::January + chrono::months(month - 1);
  const int64_t days = chrono::sys_days(start / 1).time_since_epoch().count() + day - 1;
  return SecondsIn(days, hour, minute, second);
}

int64_t TimeShowing(const HostTimeRecord& r) {
  return TimeShowing(r.year, r.month, r.day, r.hour, r.minute, r.second);
}

// Seconds east of UTC. Windows knows no zone before 1970 or after 3000; today's then has to do.
int64_t ZoneAt(std::time_t time) {
  for (const std::time_t at : {time, std::time(nullptr)}) {
    if (const std::optional<std::tm> t = os::LocalTime(at)) {
      const int year = t->tm_year + kFirstTmYear;
      return TimeShowing(year, t->tm_mon + 1, t->tm_mday, t->tm_hour, t->tm_min, t->tm_sec) - at;
    }
  }
  return 0;
}

HostTimeRecord RecordOf(std::time_t time, int64_t zone) {
  const chrono::sys_days day = DayOf(time + zone);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss clock(chrono::seconds(time + zone) - day.time_since_epoch());
  const auto field = [](int64_t value) { return static_cast<int16_t>(value); };
  return {
      .year = field(static_cast<int>(date.year())),
      .month = field(static_cast<unsigned>(date.month())),
      .day = field(static_cast<unsigned>(date.day())),
      .hour = field(clock.hours().count()),
      .minute = field(clock.minutes().count()),
      .second = field(clock.seconds().count()),
      .millisecond = 0,
      .dayOfWeek = field(chrono::weekday(day).c_encoding()),
      .offset = field(zone / kSecondsPerZoneStep),
  };
}

HostTimeRecord LocalRecordOf(std::time_t time) { return RecordOf(time, ZoneAt(time)); }

namespace dates {

constexpr char kName[] = "dates";

QSDate Duplicate(QSDate date) {
  Gate::Get().Allocate();
  return Dates::Get().loans.Lend(std::make_unique<QSDateRec>(*date));
}

QSDate New() {
  QSDateRec epoch;
  return Duplicate(&epoch);
}

void Destroy(QSDate date) { Dates::Get().loans.TakeBack(date); }
void Assign(QSDate date, QSDate source) { *date = *source; }
void SetToNow(QSDate date) { date->time = std::time(nullptr); }

void SetFromRecord(QSDate date, const HostTimeRecord* record) {
  date->time = CheckedDate(TimeShowing(*record) - record->offset * kSecondsPerZoneStep);
}

void SetFromLocalRecord(QSDate date, const HostTimeRecord* record) {
  // The zone is first looked up some hours off, perhaps across a change of the clocks.
  const std::time_t shown = CheckedDate(TimeShowing(*record));
  date->time = shown - ZoneAt(shown - ZoneAt(shown));
}

HostTimeRecord GetLocalRecord(QSDate date) { return LocalRecordOf(date->time); }
HostTimeRecord GetUniversalRecord(QSDate date) { return RecordOf(date->time, 0); }

char* ToString(QSDate date, DateFormat format) {
  if (format != DateFormat::kPdf) throw HostError(kHostErrBadParameter);
  const HostTimeRecord r = GetUniversalRecord(date);
  char text[kDateStringSize];
  std::snprintf(text, sizeof(text), "D:%04d%02d%02d%02d%02d%02dZ", r.year, r.month, r.day, r.hour,
                r.minute, r.second);
  return Heap::Get().LendCopy(text);
}

void AddSpan(QSDate date, QSTimeSpan span) { date->time = CheckedDate(date->time + span->seconds); }

void SubtractSpan(QSDate date, QSTimeSpan span) {
  date->time = CheckedDate(date->time - span->seconds);
}

void Difference(QSDate a, QSDate b, QSTimeSpan result) { result->seconds = a->time - b->time; }

int32_t Compare(QSDate a, QSDate b, QSBool wholeDays) {
  return wholeDays && DayOf(a->time) == DayOf(b->time) ? 0 : Order(a->time, b->time);
}

void ReadLocalTime(HostTimeRecord* record) { *record = LocalRecordOf(std::time(nullptr)); }

}  // namespace dates
}  // namespace

constinit const DateOps kDateOps = {
    ENTRY(dates, New),
    ENTRY(dates, Duplicate),
    ENTRY_NEVER_RAISES(dates, Destroy),
    ENTRY(dates, Assign),
    ENTRY(dates, SetToNow),
    ENTRY(dates, SetFromRecord),
    ENTRY(dates, SetFromLocalRecord),
    ENTRY(dates, GetLocalRecord),
    ENTRY(dates, GetUniversalRecord),
    ENTRY(dates, ToString),
    ENTRY(dates, AddSpan),
    ENTRY(dates, SubtractSpan),
    ENTRY(dates, Difference),
    ENTRY(dates, Compare),
};

constinit const ClockOps kClockOps = {ENTRY(dates, ReadLocalTime)};

}  // namespace standin

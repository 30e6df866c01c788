// Host dates, which are points in time to the second, and the lengths of time between them.
#pragma once

#include "platform/morvane/types.h"

using QSDate = struct QSDateRec*;
using QSTimeSpan = struct QSTimeSpanRec*;

enum class DateFormat : int32_t { kPdf = 1 };

inline constexpr int kMinutesPerZoneStep = 30;

// A date as a calendar and a clock show it.
struct HostTimeRecord {
  int16_t year;
  int16_t month;  // From 1.
  int16_t day;    // From 1.
  int16_t hour;
  int16_t minute;
  int16_t second;
  int16_t millisecond;
  int16_t dayOfWeek;  // The host counts from Sunday, and never reads it.
  int16_t offset;     // East of UTC, in steps of kMinutesPerZoneStep.
};
static_assert(sizeof(HostTimeRecord) == 18);

// A length of time in the calendar's units. As a span, a year has 365 days and a month 30.
struct HostPeriod {
  uint32_t years, months, days, hours, minutes, seconds;
};
static_assert(sizeof(HostPeriod) == 24);

// In the three groups below, the caller destroys what `New` and `Duplicate` give, comparisons
// answer -1, 0 or 1, and a result that its type cannot hold raises kHostErrBadParameter.

struct DateOps {
  QSDate (*New)();  // The start of 1970.
  QSDate (*Duplicate)(QSDate date);
  void (*Destroy)(QSDate date);  // [never raises]
  void (*Assign)(QSDate date, QSDate source);
  void (*SetToNow)(QSDate date);
  // A field beyond its range carries into the next. The second form ignores the record's offset.
  void (*SetFromRecord)(QSDate date, const HostTimeRecord* record);
  void (*SetFromLocalRecord)(QSDate date, const HostTimeRecord* record);
  HostTimeRecord (*GetLocalRecord)(QSDate date);
  HostTimeRecord (*GetUniversalRecord)(QSDate date);
  // A block on the host heap, which the caller frees.
  char* (*ToString)(QSDate date, DateFormat format);
  void (*AddSpan)(QSDate date, QSTimeSpan span);
  void (*SubtractSpan)(QSDate date, QSTimeSpan span);
  // `a` minus `b`.
  void (*Difference)(QSDate a, QSDate b, QSTimeSpan result);
  // With `wholeDays`, dates on the same day in UTC are equal.
  int32_t (*Compare)(QSDate a, QSDate b, QSBool wholeDays);
};

// A span is a signed number of seconds.
struct TimeSpanOps {
  QSTimeSpan (*New)();  // Of no length.
  QSTimeSpan (*Duplicate)(QSTimeSpan span);
  void (*Destroy)(QSTimeSpan span);  // [never raises]
  void (*Assign)(QSTimeSpan span, QSTimeSpan source);
  void (*SetSeconds)(QSTimeSpan span, int32_t seconds);
  void (*SetDaysAndSeconds)(QSTimeSpan span, int32_t days, int32_t seconds);
  void (*SetFromPeriod)(QSTimeSpan span, const HostPeriod* period);
  void (*Add)(QSTimeSpan a, QSTimeSpan b, QSTimeSpan result);
  void (*Subtract)(QSTimeSpan a, QSTimeSpan b, QSTimeSpan result);
  int32_t (*Compare)(QSTimeSpan a, QSTimeSpan b);
};

// Months carry into years and seconds as far as days, but days never carry into months.
struct PeriodOps {
  void (*Add)(const HostPeriod* a, const HostPeriod* b, HostPeriod* result);
  void (*Subtract)(const HostPeriod* a, const HostPeriod* b, HostPeriod* result);
  // As spans.
  int32_t (*Compare)(const HostPeriod* a, const HostPeriod* b);
};

struct ClockOps {
  void (*ReadLocalTime)(HostTimeRecord* record);
};

inline constexpr uint32_t kDateStringSize = 64;

// Both give the date and the time of day as the record has them, without the zone.
struct DateTextOps {
  // In ASCII, the same in every language, and cut to fit.
  void (*ToString)(const HostTimeRecord* record, char* buffer, uint32_t size);
  // As the language of the interface writes it.
  void (*ToLocalizedText)(const HostTimeRecord* record, QSText text);
};

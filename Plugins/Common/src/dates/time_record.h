// Filling the host's time record.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/morvane/date.h"

namespace veltr {

inline constexpr int kMinutesPerHour = 60;

// Local time minus UTC, as of now.
int16_t LocalZoneOffsetMinutes();
// The same as a record holds it: cut to half hours.
int16_t LocalZoneOffset();

// The low 32 bits of the C runtime's time.
uint32_t CurrentTime();

// From the year, the month and the day. Monday is 0 here, unlike in a record filled from a clock.
int16_t DayOfWeek(const HostTimeRecord& record);

// Local time; a `time` of 0 means now. All zero for a time that cannot be broken down.
void TimeRecordFromTime(HostTimeRecord& record, std::time_t time);

}  // namespace veltr

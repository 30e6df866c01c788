// What Windows knows of dates.
#pragma once

#include <cstdint>

#include "platform/morvane/date.h"

struct _SYSTEMTIME;

namespace veltr {

// `time` is local time.
void TimeRecordFromSystemTime(HostTimeRecord& record, const _SYSTEMTIME& time);

// The user's formats, as profile_formats.h translates them, cut to fit.
void ShortDateOrder(char* buffer, uint16_t size);
void LongDateTimePattern(char* buffer, uint16_t size);

}  // namespace veltr

// PDF date strings, and dictionary entries that hold them.
#pragma once

#include "platform/morvane/date.h"
#include "platform/morvane/types.h"

namespace veltr {

// Everything after the year may be missing. A date that is whole but for its zone is local time.
// The day of the week is DayOfWeek's. After false the record means nothing.
bool ParsePdfDate(const char* text, HostTimeRecord& record);

// False also after a host error.
bool ReadDateEntry(NoxObjHandle dict, QSAtom key, HostTimeRecord& record);
// Null removes the entry.
void WriteDateEntry(NoxObjHandle dict, QSAtom key, const HostTimeRecord* record);

}  // namespace veltr

// Dates as text. Host errors reach the caller's frame. Main thread only.
#pragma once

#include <cstdint>

#include "host/heap.h"
#include "platform/morvane/date.h"
#include "text/encoded_text.h"

namespace veltr {

// The first three leave the zone out when it is the local one.
enum class DateKind : int16_t {
  kPdf = 0,          // D:20240305140709+01'00'
  kDotted = 1,       // 2024.03.05 14:07:09 +01'00'
  kHost = 2,         // As the host writes dates, and the zone.
  kPdfWithZone = 3,  // Any unknown kind is this one.
  kHostLocal = 4,    // Moved to local time, as the host writes dates.
};

// `localized` gives the host's two kinds in its language, as UTF-16 behind FE FF. Null when the
// host has no memory for a record.
HeapPtr<char> DateToString(const HostTimeRecord& record, DateKind kind, bool localized);

void DateToHostText(const HostTimeRecord& record, DateKind kind, QSText text);
// Localized.
EncodedTextString::Owner DateToEncodedText(const HostTimeRecord& record, DateKind kind);

}  // namespace veltr

#pragma once

#include <compare>

#include "dates/time_span.h"
#include "host/handles.h"
#include "host/heap.h"
#include "platform/morvane/date.h"

namespace veltr {

// A host date, as a value. Host errors reach the caller's frame. Main thread only.
class CDate {
 public:
  CDate();
  explicit CDate(const HostTimeRecord& record);
  CDate(const CDate& other);
  CDate& operator=(const CDate& other);

  QSDate Handle() const { return date_.get(); }

  void GetCalendarLocal(HostTimeRecord& record) const;
  void GetCalendarUTC(HostTimeRecord& record) const;

  CDate operator+(const CTimeSpan& span) const;
  CDate operator-(const CTimeSpan& span) const;
  CTimeSpan operator-(const CDate& other) const;
  std::strong_ordering operator<=>(const CDate& other) const;
  bool operator==(const CDate& other) const { return std::is_eq(*this <=> other); }

 private:
  UniqueDate date_;
};

// The local day as "2024/03/05", cut to ten characters. Null after a host error.
HeapPtr<char> FormatDateYMD(const CDate& date);

// The start of the local day that `text` gives in just that form; the ranges are the host's
// business. False, and the date as it was, for any other text and after a host error.
bool ParseDateYMD(CDate& date, QSText text);

}  // namespace veltr

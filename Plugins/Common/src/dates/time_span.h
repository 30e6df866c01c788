// Lengths of time, as values. Host errors reach the caller's frame. Main thread only.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>

#include "host/heap.h"
#include "platform/morvane/date.h"

namespace veltr {

// In the calendar's units. A type of our own, so that it can have operators.
struct Period : HostPeriod {};

// Zeroed, on the host heap.
HeapPtr<Period> NewPeriod();
inline void PeriodCopy(Period& period, const Period& source) { period = source; }

inline void PeriodSetField0(Period& period, uint32_t years) { period.years = years; }
inline void PeriodSetField1(Period& period, uint32_t months) { period.months = months; }
inline void PeriodSetField2(Period& period, uint32_t days) { period.days = days; }
inline void PeriodSetField3(Period& period, uint32_t hours) { period.hours = hours; }
inline void PeriodSetField4(Period& period, uint32_t minutes) { period.minutes = minutes; }
inline void PeriodSetField5(Period& period, uint32_t seconds) { period.seconds = seconds; }

// A period cannot be negative: such a difference raises.
HeapPtr<Period> operator+(const Period& a, const Period& b);
HeapPtr<Period> operator-(const Period& a, const Period& b);
std::weak_ordering operator<=>(const Period& a, const Period& b);
inline bool operator==(const Period& a, const Period& b) { return std::is_eq(a <=> b); }

class CTimeSpan {
 public:
  CTimeSpan();
  explicit CTimeSpan(int32_t seconds);
  CTimeSpan(int32_t days, int32_t seconds);
  explicit CTimeSpan(const Period& period);
  CTimeSpan(const CTimeSpan& other);
  CTimeSpan& operator=(const CTimeSpan& other);

  QSTimeSpan Handle() const { return span_.get(); }

  CTimeSpan operator+(const CTimeSpan& other) const;
  CTimeSpan operator-(const CTimeSpan& other) const;
  std::strong_ordering operator<=>(const CTimeSpan& other) const;
  bool operator==(const CTimeSpan& other) const { return std::is_eq(*this <=> other); }

 private:
  struct Deleter {
    void operator()(QSTimeSpan span) const;
  };

  std::unique_ptr<QSTimeSpanRec, Deleter> span_;
};

}  // namespace veltr

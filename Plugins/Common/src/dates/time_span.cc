#include "dates/time_span.h"

#include <new>

#include "host/tables.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

const TimeSpanOps& Spans() { return gQSExtraHFT->timeSpans; }

}  // namespace

HeapPtr<Period> NewPeriod() {
  return HeapPtr<Period>(new (HeapAllocOrRaise(sizeof(Period))) Period{});
}

HeapPtr<Period> operator+(const Period& a, const Period& b) {
  HeapPtr<Period> sum = NewPeriod();
  gQSExtraHFT->periods.Add(&a, &b, sum.get());
  return sum;
}

HeapPtr<Period> operator-(const Period& a, const Period& b) {
  HeapPtr<Period> difference = NewPeriod();
  gQSExtraHFT->periods.Subtract(&a, &b, difference.get());
  return difference;
}

std::weak_ordering operator<=>(const Period& a, const Period& b) {
  return gQSExtraHFT->periods.Compare(&a, &b) <=> 0;
}

void CTimeSpan::Deleter::operator()(QSTimeSpan span) const { Spans().Destroy(span); }

CTimeSpan::CTimeSpan() : span_(Spans().New()) {}

CTimeSpan::CTimeSpan(int32_t seconds) : CTimeSpan() { Spans().SetSeconds(Handle(), seconds); }

CTimeSpan::CTimeSpan(int32_t days, int32_t seconds) : CTimeSpan() {
  Spans().SetDaysAndSeconds(Handle(), days, seconds);
}

CTimeSpan::CTimeSpan(const Period& period) : CTimeSpan() {
  Spans().SetFromPeriod(Handle(), &period);
}

CTimeSpan::CTimeSpan(const CTimeSpan& other) : span_(Spans().Duplicate(other.Handle())) {}

CTimeSpan& CTimeSpan::operator=(const CTimeSpan& other) {
  if (this != &other) Spans().Assign(Handle(), other.Handle());
  return *this;
}

CTimeSpan CTimeSpan::operator+(const CTimeSpan& other) const {
  CTimeSpan sum;
  Spans().Add(Handle(), other.Handle(), sum.Handle());
  return sum;
}

CTimeSpan CTimeSpan::operator-(const CTimeSpan& other) const {
  CTimeSpan difference;
  Spans().Subtract(Handle(), other.Handle(), difference.Handle());
  return difference;
}

std::strong_ordering CTimeSpan::operator<=>(const CTimeSpan& other) const {
  return Spans().Compare(Handle(), other.Handle()) <=> 0;
}

}  // namespace veltr

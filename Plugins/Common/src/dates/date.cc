#include "dates/date.h"

#include <optional>
#include <string_view>

#include "dates/digits.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/qs_extra.h"
#include "strings/bounded_format.h"
#include "strings/string_utils.h"

namespace veltr {
namespace {

constexpr uint32_t kYmdLength = sizeof("yyyy/mm/dd") - 1;

const DateOps& Dates() { return gQSExtraHFT->dates; }

std::optional<HostTimeRecord> ParseYmd(std::string_view text) {
  const auto takeField = [&] {
    return StringUtils::TakePrefix(text, "/") ? TakeDigits(text, 2) : std::nullopt;
  };
  const std::optional<int16_t> year = TakeDigits(text, 4);
  const std::optional<int16_t> month = takeField();
  const std::optional<int16_t> day = takeField();
  if (!year || !month || !day || !text.empty()) return std::nullopt;
  HostTimeRecord record = {};
  record.year = *year;
  record.month = *month;
  record.day = *day;
  return record;
}

}  // namespace

CDate::CDate() : date_(Dates().New()) {}

CDate::CDate(const HostTimeRecord& record) : CDate() { Dates().SetFromRecord(Handle(), &record); }

CDate::CDate(const CDate& other) : date_(Dates().Duplicate(other.Handle())) {}

CDate& CDate::operator=(const CDate& other) {
  if (this != &other) Dates().Assign(Handle(), other.Handle());
  return *this;
}

void CDate::GetCalendarLocal(HostTimeRecord& record) const {
  record = Dates().GetLocalRecord(Handle());
}

void CDate::GetCalendarUTC(HostTimeRecord& record) const {
  record = Dates().GetUniversalRecord(Handle());
}

CDate CDate::operator+(const CTimeSpan& span) const {
  CDate later(*this);
  Dates().AddSpan(later.Handle(), span.Handle());
  return later;
}

CDate CDate::operator-(const CTimeSpan& span) const {
  CDate earlier(*this);
  Dates().SubtractSpan(earlier.Handle(), span.Handle());
  return earlier;
}

CTimeSpan CDate::operator-(const CDate& other) const {
  CTimeSpan difference;
  Dates().Difference(Handle(), other.Handle(), difference.Handle());
  return difference;
}

std::strong_ordering CDate::operator<=>(const CDate& other) const {
  return Dates().Compare(Handle(), other.Handle(), /*wholeDays=*/false) <=> 0;
}

HeapPtr<char> FormatDateYMD(const CDate& date) {
  return TryHostOr(nullptr, [&] {
    const HostTimeRecord record = Dates().GetLocalRecord(date.Handle());
    HeapPtr<char> text(static_cast<char*>(HeapAllocOrRaise(kYmdLength + 1)));
    SnprintfBounded(text.get(), kYmdLength, "%04d/%02d/%02d", record.year, record.month,
                    record.day);
    return text;
  });
}

bool ParseDateYMD(CDate& date, QSText text) {
  return TryHostOr(false, [&] {
    uint32_t length = 0;
    const HeapPtr<char> bytes(
        gQSExtraHFT->texts.CopyEncoded(text, TextEncoding::kHostDefault, &length));
    const std::optional<HostTimeRecord> record = ParseYmd({bytes.get(), length});
    if (record) Dates().SetFromLocalRecord(date.Handle(), &*record);
    return record.has_value();
  });
}

}  // namespace veltr

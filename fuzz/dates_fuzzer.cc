// The input is two lines: a date as a document or a user gives it, and a pattern to format it by.
#include <string>
#include <tuple>

#include "dates/date.h"
#include "dates/date_pattern.h"
#include "dates/date_text.h"
#include "dates/pdf_date.h"
#include "dates/profile_formats.h"
#include "fuzz/harness.h"
#include "fuzz/linked_host.h"
#include "host/frame.h"

namespace fuzz {
namespace {

using namespace veltr;
using Text = EncodedTextString;

auto WrittenFields(const HostTimeRecord& r) {
  return std::tie(r.year, r.month, r.day, r.hour, r.minute, r.second, r.offset);
}

void CheckPdfDate(const std::string& text, const std::string& pattern) {
  HostTimeRecord record;
  if (!ParsePdfDate(text.c_str(), record)) return;
  HostTimeRecord again;
  REQUIRE(ParsePdfDate(DateToString(record, DateKind::kPdfWithZone, false).get(), again));
  REQUIRE(WrittenFields(again) == WrittenFields(record));

  const Text::Owner formatted = Text::New("", TextTag::kPdf);
  REQUIRE(FormatDatePattern(formatted.get(), record,
                            Text::New(pattern.c_str(), TextTag::kAnyPdf).get()));
  // The host may refuse a day that the month does not have.
  for (const DateKind kind : {DateKind::kDotted, DateKind::kHost, DateKind::kHostLocal}) {
    TryHost([&] { DateToEncodedText(record, kind); });
  }
}

void CheckDay(std::string_view text) {
  CDate date;
  if (!ParseDateYMD(date, TextFromUtf8(text).get())) return;
  CDate again;
  REQUIRE(ParseDateYMD(again, TextFromUtf8(FormatDateYMD(date).get()).get()) && again == date);
}

}  // namespace

void Fuzz(std::string_view input) {
  const StLinkedHost host;
  const std::string date(TakeField(input, '\n'));
  // With the zero unit that ends a UTF-16 string, wherever its last unit begins.
  const std::string pattern = std::string(input).append(2, '\0');
  REQUIRE(TryHost([&] {
    CheckPdfDate(date, pattern);
    CheckDay(date);
  }));
  DateOrderOf(input);
  PlaceholderPatternOf(input, date, /*twelveHourClock=*/true);
}

}  // namespace fuzz

/*
 * Tests the conversions between time records, dates, spans, periods and their texts, and the
 * translation of profile date formats into placeholders. Many results depend on the local zone, so
 * the Dates fixture sets one before each of its tests, and a test that needs another calls MoveTo
 * before it converts. Records are compared field by field as arrays of nine numbers.
 */
#include <array>
#include <bit>
#include <cstdlib>

#include "dates/date.h"
#include "dates/date_pattern.h"
#include "dates/date_text.h"
#include "dates/pdf_date.h"
#include "dates/profile_formats.h"
#include "dates/time_record.h"
#include "host/atoms.h"
#include "host/tables.h"
#include "platform/morvane/nox.h"
#include "standins/host/core/configuration.h"
#include "standins/host/documents/sample.h"
#include "standins/host/values/texts.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using Text = EncodedTextString;
using Fields = std::array<int16_t, 9>;

// The last two fields are the weekday, counted from Sunday as 0, and the offset in half hours east
// of UTC, so 2 means +01'00'.
constexpr HostTimeRecord kTuesday = {2024, 3, 5, 14, 7, 9, 0, 2, 2};

// The cast compiles only while the record is exactly as large as nine 16-bit numbers.
Fields FieldsOf(const HostTimeRecord& record) { return std::bit_cast<Fields>(record); }

// Five and three quarter hours west of UTC, unless a test moves.
class Dates : public test::HostTest {
 protected:
  Dates() { MoveTo("TZ=WST5:45"); }

  // putenv keeps the pointer itself, so `zone` must outlive the call, as literals do. In TZ a
  // positive number lies west of UTC.
  static void MoveTo(const char* zone) {
    putenv(const_cast<char*>(zone));
    tzset();
  }
};

TEST_F(Dates, RecordsShowLocalTime) {
  HostTimeRecord record;
  TimeRecordFromTime(record, 1'000'000'000);  // Sunday, 2001-09-09 01:46:40 UTC.
  // 01:46:40 less 5:45 is 20:01:40 on the day before, a Saturday. The offset of -345 minutes is
  // -11.5 half hours, cut to -11.
  EXPECT_EQ(FieldsOf(record), (Fields{2001, 9, 8, 20, 1, 40, 0, 6, -11}));
  // At any hour, one of these two zones is on another day than UTC.
  MoveTo("TZ=WST12");
  EXPECT_EQ(LocalZoneOffsetMinutes(), -720);
  MoveTo("TZ=EST-13");
  EXPECT_EQ(LocalZoneOffsetMinutes(), 780);
  const uint32_t before = CurrentTime();
  // A time of 0 stands for now, so the record cannot lie before the clock reading taken above.
  TimeRecordFromTime(record, 0);
  EXPECT_EQ(record.offset, 26);
  EXPECT_GE(CDate(record) - CDate(), CTimeSpan(before / 86400, before % 86400));
}

TEST_F(Dates, EachKindHasItsForm) {
  // Indexed by DateKind. The last form is in local time: 14:07:09 at +01'00' is 13:07:09 UTC, and
  // 07:22:09 at 5:45 west.
  const char* const forms[] = {"D:20240305140709+01'00'", "2024.03.05 14:07:09 +01'00'",
                               "2024-03-05 14:07:09 +01'00'", "D:20240305140709+01'00'",
                               "2024-03-05 07:22:09"};
  for (int kind = 0; kind < 5; ++kind) {
    EXPECT_STREQ(DateToString(kTuesday, static_cast<DateKind>(kind), false).get(), forms[kind]);
  }
  standin::Configuration::Get().language = "JPN";
  EXPECT_EQ(Text::ToHostText(DateToEncodedText(kTuesday, DateKind::kHost).get())->units,
            u"2024年3月5日 14:07:09 +01'00'");
  // Now the local zone equals that of the record, and kPdf leaves the offset out, while
  // kPdfWithZone still writes it.
  MoveTo("TZ=CET-1");
  const UniqueText text = TextFromUtf8("old");
  DateToHostText(kTuesday, DateKind::kPdf, text.get());
  EXPECT_EQ(text->units, u"D:20240305140709");
  EXPECT_STREQ(DateToString(kTuesday, DateKind::kPdfWithZone, false).get(), forms[3]);
}

TEST_F(Dates, PatternsCountRuns) {
  // A single H, M or s is padded with a blank, and hour 0 is 12 on the 12-hour clock. Runs without
  // a meaning, such as mmm, vanish. A backslash keeps the next character as it is, and is dropped
  // at the end.
  const std::pair<const char*, const char*> cases[] = {
      {"yy/m/d H:M:s", "24/3/5  0: 7: 9"},
      {"h hh t tt", "12 12 a am"},
      {"[y mmm j zz]", "[   ]"},
      {"\\d\x80\\", "d\x80"},
      {"Z|ZZ|Zz", "|-05'30'|-05'30'-0530"},
  };
  const Text::Owner out = Text::New("old", TextTag::kPdf);
  for (const auto& [pattern, text] : cases) {
    FormatDatePattern(out.get(), {2024, 3, 5, 0, 7, 9, 0, 0, -11},
                      Text::New(pattern, TextTag::kPdf).get());
    EXPECT_STREQ(out->bytes, text);
  }
}

TEST_F(Dates, ParsesPdfDatesAsFarAsTheyGo) {
  // A missing month or day is 1. The lone digit after a full day lands in the weekday field, not
  // in the hour. A full time without a zone takes the local offset, and +05'45' is cut to 11 half
  // hours.
  const std::pair<const char*, Fields> cases[] = {
      {"D:2024", {2024, 1, 1}},
      {"202403051", {2024, 3, 5, 0, 0, 0, 0, 1}},
      {"D:20240101235958", {2024, 1, 1, 23, 59, 58, 0, 0, -11}},
      {"D:20240101000000.000000000000025Z", {2024, 1, 1, 0, 0, 0, 25}},
      {"D:20240101000000-05'", {2024, 1, 1, 0, 0, 0, 0, 0, -10}},
      {"D:20240101000000+05'45'", {2024, 1, 1, 0, 0, 0, 0, 0, 11}},
  };
  // One record serves all cases, so a field left over from the case before would show.
  HostTimeRecord record;
  for (const auto& [text, fields] : cases) {
    EXPECT_TRUE(ParsePdfDate(text, record)) << text;
    EXPECT_EQ(FieldsOf(record), fields) << text;
  }
  for (const char* text : {"", "D:202", "D:202413", "D:20240100", "D:2024010124", "D:2024x1"}) {
    EXPECT_FALSE(ParsePdfDate(text, record)) << text;
  }
  // Here the date itself is good, and the fraction or the zone behind it makes the parser refuse
  // the whole text.
  for (const std::string tail : {".99999999999999999999", "+25'", "+0100", "*01'", "+01'00x"}) {
    EXPECT_FALSE(ParsePdfDate(("D:20240101000000" + tail).c_str(), record)) << tail;
  }
}

TEST_F(Dates, EntriesKeepADateUntilItIsRemoved) {
  const standin::UniqueDocument document = standin::NewSampleDocument();
  NoxObjHandle dict = gNoxHFT->objects.NewDict(&document->Objects(), false, 1);
  HostTimeRecord record;
  WriteDateEntry(dict, Atom_V, &kTuesday);
  EXPECT_TRUE(ReadDateEntry(dict, Atom_V, record));
  EXPECT_EQ(CDate(record), CDate(kTuesday));
  // A failing host call makes the read return false, though the entry is still there.
  Gate().FailCall(1);
  EXPECT_FALSE(ReadDateEntry(dict, Atom_V, record));
  WriteDateEntry(dict, Atom_V, nullptr);
  EXPECT_FALSE(ReadDateEntry(dict, Atom_V, record));
}

TEST_F(Dates, SpansAndPeriodsAddUp) {
  const CDate date(kTuesday);
  CDate earlier;
  earlier = date - CTimeSpan(5, 9);
  HostTimeRecord record;
  earlier.GetCalendarUTC(record);
  // 13:07:09 UTC less five days and nine seconds, which lands on the leap day, a Thursday.
  EXPECT_EQ(FieldsOf(record), (Fields{2024, 2, 29, 13, 7, 0, 0, 4, 0}));
  EXPECT_LT(earlier, date);
  EXPECT_EQ(earlier + (date - earlier), date);

  const HeapPtr<Period> built = NewPeriod();
  uint32_t value = 0;
  for (const auto set : {PeriodSetField0, PeriodSetField1, PeriodSetField2, PeriodSetField3,
                         PeriodSetField4, PeriodSetField5}) {
    set(*built, ++value);
  }
  Period copy = {};
  PeriodCopy(copy, *built);
  CTimeSpan span;
  span = CTimeSpan(copy);
  // The fields hold 1 to 6, from years down to seconds; a year counts as 365 days and a month as
  // 30.
  EXPECT_EQ(CTimeSpan(span), CTimeSpan(365 + 2 * 30 + 3, 4 * 3600 + 5 * 60 + 6));

  const Period period = {{0, 7, 1, 13, 0, 0}};
  const HeapPtr<Period> twice = period + period;
  // Sums carry over: 14 months are a year and 2 months, and 26 hours a day and 2 hours. The
  // subtraction below borrows the same way.
  EXPECT_EQ(*twice, (Period{{1, 2, 3, 2, 0, 0}}));
  EXPECT_EQ(*(*twice - period), period);
  EXPECT_EQ(CTimeSpan(period) - CTimeSpan(3600), CTimeSpan(211, 0) + CTimeSpan(12 * 3600));
  // A period cannot be negative, so taking the larger from the smaller raises an error.
  EXPECT_EQ(test::RaisedBy([&] { period - *twice; }), kHostErrBadParameter);
}

TEST_F(Dates, ADayComesBackAsItWasWrittenInAnyZone) {
  CDate date;
  // The 30th of February is accepted and runs over into March 1, as 2024 has 29 days in that
  // month.
  EXPECT_TRUE(ParseDateYMD(date, TextFromUtf8("2024/02/30").get()));
  for (const char* text : {"2024-02-03", "2024/2/3", "2024/02/031", "2024/0x/03", ""}) {
    EXPECT_FALSE(ParseDateYMD(date, TextFromUtf8(text).get())) << text;
  }
  EXPECT_STREQ(FormatDateYMD(date).get(), "2024/03/01");
  // The text is cut to ten characters, so a year of five digits costs the last digit of the day.
  EXPECT_STREQ(FormatDateYMD(CDate({12345, 6, 17, 12})).get(), "12345/06/1");
  Gate().FailAllocation(1);
  EXPECT_EQ(FormatDateYMD(date), nullptr);
}

TEST(ProfileFormats, BecomePlaceholders) {
  EXPECT_EQ(PlaceholderPatternOf("MMMM' 'dd', 'yyyy", ":", true),
            "${Month} ${dd}, ${yyyy} ${hh12}:${mi}:${ss} ${am}");
  // A quote that is not closed runs to the end of the format, and without the 12-hour flag the
  // hour is hh24 and no am follows.
  EXPECT_EQ(PlaceholderPatternOf("dddd ddd 'de' MMM M y 'day", ".", false),
            "${Day} ${Dy} de ${Mon} ${mm} ${yy} day ${hh24}.${mi}.${ss}");
  EXPECT_STREQ(DateOrderOf("dd.MM.yy"), "DMY");
  EXPECT_STREQ(DateOrderOf(""), "MDY");
}

}  // namespace
}  // namespace veltr

/*
 * Checks copy, append and length functions that are told the size of the destination and report
 * problems to an optional callback. Tables of cases go through Check, which compares the returned
 * value, each byte of the destination and the report. A cut text is reported but still returns 0,
 * whereas errors return -1. The reports collect in one global string, which has to be emptied
 * after each call so that the next one starts fresh.
 */
#include "strings/safe_string.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <tuple>
#include <utility>

#include "tests/common/strings/exact_buffer.h"

namespace veltr {
namespace {

using test::Exact, test::Narrow, test::Wide;

std::wstring gReports;

// The runtime may call this without a message, which is recorded as "runtime"; the functions under
// test give their own name and a message.
void Record(const wchar_t* message, const wchar_t* function, const wchar_t*, uint32_t, uintptr_t) {
  gReports += message ? std::wstring(function) + L": " + message : L"runtime";
}

// Returns the reports and clears them in one step.
std::wstring TakeReports() { return std::exchange(gReports, {}); }

constexpr wchar_t kBad[] = L"Bad parameter";
constexpr wchar_t kCut[] = L"Destination too small";
constexpr wchar_t kOpen[] = L"Destination not null terminated";

struct Case {
  std::string dest;
  // A case meant as an empty text needs "|", since no bytes at all stand for a null pointer.
  std::string source;  // Empty for null.
  std::string expected;
  const wchar_t* report = nullptr;
  size_t count = 0;
};

template <typename Function>
void Check(const std::wstring& name, Function function, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << name << " row " << &c - cases.begin());
    // Each case runs with and without a callback. Only the report may differ, not the result or
    // the bytes.
    for (const SafeStringCallback callback : {&Record, SafeStringCallback{}}) {
      const Exact dest(Narrow(c.dest));
      const Exact bytes(Narrow(c.source));
      const char* source = c.source.empty() ? nullptr : static_cast<char*>(bytes);
      int32_t result = 0;
      // The plain copy and append functions share one type and take no count; the others get the
      // count of the case.
      if constexpr (std::is_same_v<Function, decltype(&QSstrcpy_safe)>) {
        result = function(dest, dest.Size(), source, callback);
      } else {
        result = function(dest, dest.Size(), source, c.count, callback);
      }
      EXPECT_EQ(result, !c.report || c.report == kCut ? 0 : -1);
      EXPECT_EQ(dest.Bytes(), Narrow(c.expected));
      EXPECT_EQ(TakeReports(), c.report && callback ? name + L": " + c.report : L"");
    }
  }
}

TEST(SafeStrings, MeasureNoFurtherThanTheMaximum) {
  const std::wstring narrow = L"QSstrnlen_safe: String greater than maxSize";
  const std::wstring wide = L"miUCSStrlen_safe: String greater than maxSize";
  // A text without a terminator gives the full size and a report. In the last case the single zero
  // byte is only half a unit, so it does not end the marked text and 5 comes back. A lone FE is no
  // mark and is measured as bytes.
  const std::tuple<std::string, size_t, std::wstring> cases[] = {
      {Narrow("AB|"), 2, L""},       {"AB", 2, narrow},      {"", 0, narrow},
      {"\xFE", 1, narrow},           {Wide(u"^A|"), 4, L""}, {Wide(u"^A"), 4, wide},
      {Wide(u"^A") + '\0', 5, wide},
  };
  for (const auto& [bytes, length, report] : cases) {
    EXPECT_EQ(QSstrnlen_safe(Exact(bytes), bytes.size(), Record), length);
    EXPECT_EQ(TakeReports(), report);
  }
  EXPECT_EQ(QSstrnlen_safe(nullptr, 9, Record), 0u);
  EXPECT_EQ(TakeReports(), L"QSstrnlen_safe: Bad parameter");
}

TEST(SafeStrings, CopyAndAppendBytesWithinTheirSize) {
  Check(L"QSstrcpy_safe", QSstrcpy_safe,
        {{"....", "ABC|", "ABC|"},
         {"...", "ABC|", "AB|", kCut},
         {"..", "", "|.", kBad},
         {"", "A|", "", kBad}});
  // With a count the source needs no terminator: three bytes of "ABC" are taken and a zero is
  // added. A count of 0 still writes the terminator.
  Check(L"QSstrncpy_safe", QSstrncpy_safe,
        {{".....", "ABC", "ABC|.", nullptr, 3},
         {"...", "ABC", "AB|", kCut, 3},
         {"...", "A|", "A|.", nullptr, 9},
         {"..", "A|", "|."},
         {"", "A|", "", kBad, 1}});
  // A destination without a terminator is made empty by clearing its first byte, hence "|B".
  Check(L"QSstrcat_safe", QSstrcat_safe,
        {{"A|..", "BC|", "ABC|"},
         {"A|.", "BC|", "AB|", kCut},
         {"AB", "C|", "|B", kOpen},
         {"", "A|", "", kBad}});
  // A count of 0 returns at once, so even an unterminated destination is left alone.
  Check(L"QSstrncat_safe", QSstrncat_safe,
        {{"A|..", "BC", "ABC|", nullptr, 2},
         {"A|.", "BC", "AB|", kCut, 2},
         {"A|", "B|", "A|"},
         {"AB", "C|", "AB"},
         {"AB", "", "|B", kBad},
         {"", "A|", "", kBad}});

  // A null destination of size 0 is accepted by the append, and by the counted copy when its count
  // is 0. The plain copy rejects it.
  EXPECT_EQ(QSstrcat_safe(nullptr, 0, "A"), 0);
  EXPECT_EQ(QSstrncpy_safe(nullptr, 0, "A", 0), 0);
  EXPECT_EQ(QSstrncpy_safe(nullptr, 1, "A", 0), -1);
  EXPECT_EQ(QSstrcpy_safe(nullptr, 0, "A"), -1);
}

TEST(SafeStrings, CopyAndAppendWholeUnits) {
  const std::string ab = Wide(u"^AB|");
  // Only whole units are written: 7 bytes take the mark, one letter and the zero unit, and the
  // last byte keeps its dot. A single byte cannot hold even a zero unit and stays unchanged.
  Check(L"miUCSStrcpy_safe", miUCSStrcpy_safe,
        {{Wide(u"...."), ab, ab},
         {Wide(u"...") + ".", ab, Wide(u"^A|") + ".", kCut},
         {".", ab, ".", kBad},
         {"...", "", "||.", kBad}});
  // The count is in bytes and includes the mark and the terminator: 6 means one letter, 2 only the
  // zero unit. An odd count is an error that leaves an empty text.
  Check(L"miUCSStrncpy_safe", miUCSStrncpy_safe,
        {{Wide(u"...."), ab, Wide(u"^A|."), nullptr, 6},
         {Wide(u".."), ab, Wide(u"|."), nullptr, 2},
         {Wide(u"..."), ab, Wide(u"^A|"), kCut, 8},
         {Wide(u".."), ab, Wide(u"|."), kBad, 3}});
  // Appending to an empty destination leaves the source's mark out here, while the counted form
  // below copies it.
  Check(L"miUCSStrcat_safe", miUCSStrcat_safe,
        {{Wide(u"^X|.."), ab, Wide(u"^XAB|")},
         {Wide(u"|.."), ab, Wide(u"AB|")},
         {Wide(u"^X|."), ab, Wide(u"^XA|"), kCut},
         {Wide(u"^XY"), ab, Wide(u"^X|"), kOpen},
         {Wide(u"X|."), ab, Wide(u"X|."), kBad}});
  // A count of 6 less the mark and the terminator leaves one letter to append, and a count of 4
  // leaves none.
  Check(L"miUCSStrncat_safe", miUCSStrncat_safe,
        {{Wide(u"^X|.."), ab, Wide(u"^XA|."), nullptr, 6},
         {Wide(u"|..."), ab, ab, nullptr, 8},
         {Wide(u"|."), ab, Wide(u"|."), nullptr, 4},
         {Wide(u"^|"), Wide(u"A|"), Wide(u"^|"), L"Bad Param: Required unicode string", 4}});
}

TEST(SafeStrings, MemoryCopyZeroesAndReportsThroughTheRuntime) {
  const Exact dest("..");
  EXPECT_EQ(QSmemcpy_safe(dest, 2, "AB", 2, Record), 0);
  EXPECT_EQ(dest.Bytes(), "AB");
  // A source that is too large copies nothing, clears the whole destination and returns ERANGE,
  // which is 34 here.
  EXPECT_EQ(QSmemcpy_safe(dest, 2, "ABC", 3, Record), 34);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(dest.Bytes(), Narrow("||"));
  EXPECT_EQ(TakeReports(), L"runtime");

  // Without a callback the errors still come back as 22, and nothing is recorded. Null pointers
  // are accepted when both sizes are 0.
  EXPECT_EQ(QSmemcpy_safe(dest, 2, nullptr, 1), 22);
  EXPECT_EQ(QSmemcpy_safe(nullptr, 2, "A", 1), 22);
  EXPECT_EQ(QSmemcpy_safe(nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(TakeReports(), L"");
}

}  // namespace
}  // namespace veltr

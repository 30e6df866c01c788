/*
 * Checks the formatting of numbers and text into buffers of fixed size, the rounding and parsing
 * of numbers, and the text of the current time. The formatting functions treat lack of room in
 * different ways: some leave an empty text, some cut it, and they return -1 or the length that was
 * needed. Callers have to know which rule applies.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ctime>
#include <string>

#include "strings/bounded_format.h"
#include "strings/numbers.h"
#include "strings/time_text.h"
#include "tests/common/strings/exact_buffer.h"

namespace veltr {
namespace {

using test::Exact;

TEST(BoundedFormatting, LongIsThirtyTwoBitsEverywhere) {
  char text[64];
  // "%ld" takes a 32-bit value even where long has 64 bits. The "%%" must be passed over as a
  // pair, or the "%ld" behind it would consume an argument.
  FormatBounded64(text, "%ld %%ld %04lx %lld %.1lf", INT32_MIN, 0xABu, INT64_MIN, 1.5);
  EXPECT_STREQ(text, "-2147483648 %ld 00ab -9223372036854775808 1.5");
}

TEST(BoundedFormatting, WholeTextOrNone) {
  char text[24];
  // 23 characters and the terminator just fill the 24 bytes; one more leaves the text empty.
  EXPECT_EQ(FormatBounded24(text, "%23d", 1), 23);
  EXPECT_EQ(FormatBounded24(text, "%24d", 1), -1);
  EXPECT_STREQ(text, "");

  for (const char* invalid : {"a%n", "a%", "a%5", "a%y", static_cast<const char*>(nullptr)}) {
    int written = 0;
    EXPECT_EQ(FormatBounded24(text, invalid, &written), -1);
    EXPECT_STREQ(text, "");
  }
}

TEST(BoundedFormatting, CountCutsTheText) {
  // A count of 16 leaves no room for the terminator and gives nothing, while kTruncateToFit cuts
  // to the 15 that fit.
  const std::pair<size_t, const char*> cases[] = {
      {3, "012"}, {15, "0123456789abcde"}, {kTruncateToFit, "0123456789abcde"}, {16, ""}};
  for (const auto& [count, expected] : cases) {
    char text[16];
    FormatBounded16(text, count, "%s", "0123456789abcdef");
    EXPECT_STREQ(text, expected);
  }

  const Exact text("....");
  EXPECT_EQ(SnprintfBounded(text, 3, "%d", 123), 3);
  EXPECT_EQ(SnprintfBounded(text, 3, "%d", 4567), -1);
  EXPECT_STREQ(text, "456");
  // Returns the 5 characters needed although only 3 were written.
  EXPECT_EQ(BoundedFormat(text, text.Size(), "%d", 12345), 5);
  EXPECT_STREQ(text, "123");
  EXPECT_EQ(BoundedFormat(text, 0, "x"), 0);
}

TEST(BoundedFormatting, FloatsGetFourDecimalsOrNothing) {
  // 0.03125 lies exactly between two results and goes up to 0.0313. Minus zero loses its sign.
  const std::pair<float, std::string> cases[] = {
      {-12.5f, "-12.5000"}, {0.0012f, "0.0012"},
      {0.03125f, "0.0313"}, {0.99999f, "1.0000"},
      {-0.0f, "0.0000"},    {FLT_MAX, "340282346638528859811704183484516925440.0000"},
  };
  for (const auto& [value, expected] : cases) {
    const Exact enough(expected + '.');
    const Exact tooSmall(expected);
    EXPECT_TRUE(FloatToText4(value, enough, enough.Size()));
    EXPECT_STREQ(enough, expected.c_str());
    EXPECT_FALSE(FloatToText4(value, tooSmall, tooSmall.Size()));
    EXPECT_STREQ(tooSmall, "");
  }
}

TEST(Numbers, RoundTowardZeroAndSaturate) {
  // Only exact halves go toward zero: -2.5 gives -2, but -2.51 gives -3.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-2.5), -2);
  EXPECT_EQ(RoundToInt(-2.51), -3);
  EXPECT_EQ(FloorToInt(-1e30), INT32_MIN);
  EXPECT_EQ(CeilToInt(NAN), 0);
  EXPECT_EQ(StrToIntOrRaise(" -12x"), -12);
  EXPECT_EQ(StrToLongOrRaise("4294967297"), INT32_MAX);
}

TEST(TimeText, IsWhatCtimeGives) {
  std::time_t now = 0;
  std::string text;
  // Repeats until the clock shows the same second before and after the call, so both texts
  // describe one moment.
  while (now != std::time(nullptr)) {
    now = std::time(nullptr);
    text = CurrentTimeText();
  }
  std::string expected = std::ctime(&now);
  constexpr size_t kDay = 8;
  if (expected[kDay] == '0') expected[kDay] = ' ';  // Some runtimes pad it with a zero.
  EXPECT_EQ(text + '\n', expected);
}

}  // namespace
}  // namespace veltr

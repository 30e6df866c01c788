/*
 * Pins down edge cases of the string helpers: the sign of a comparison, start positions past the
 * end, overflow while parsing, empty pieces of a split and unknown conversions. The tests share no
 * state.
 */
#include "strings/string_utils.h"

#include <gtest/gtest.h>

namespace veltr::StringUtils {
namespace {

TEST(StringUtils, CompareKeepsItsSign) {
  // Each pair is in rising order. \x80 must rank above 'a', so bytes compare as unsigned, and the
  // last pair differs by 65536 in length, which would be 0 if cut to 16 bits.
  const std::pair<std::string, std::string> ascending[] = {
      {"", "a"}, {"ab", "abc"}, {"abc", "b"}, {"a", "\x80"}, {"", std::string(0x10000, 'a')}};
  for (const auto& [less, greater] : ascending) {
    EXPECT_LT(Compare(less, greater), 0);
    EXPECT_GT(Compare(greater, less), 0);
    EXPECT_EQ(Compare(less, less), 0);
  }
}

TEST(StringUtils, PositionsOutsideTheTextFindNothing) {
  EXPECT_EQ(FindChar("[a]", '[', 3), kNoPosition);
  EXPECT_EQ(Find("ab", "", 2), kNoPosition);
  EXPECT_EQ(Find("abab", "ab", 1), 2u);
  EXPECT_EQ(RFind("", "", kNoPosition), kNoPosition);
  EXPECT_EQ(RFind("abab", "ab", 1), 0u);
  EXPECT_EQ(PosInside("a", 1), kNoPosition);
  EXPECT_EQ(Substr("abc", 1, kNoPosition), "bc");
  EXPECT_EQ(Substr("abc", 5, 2), "");
}

TEST(StringUtils, ParsingKeepsTheDigitsReadSoFar) {
  uint64_t value = 7;
  EXPECT_TRUE(ParseUnsigned("", value) && value == 0);
  // The number is 2^64 + 1, so it wraps to 1 and still counts as parsed.
  EXPECT_TRUE(ParseUnsigned("18446744073709551617", value) && value == 1);
  EXPECT_TRUE(!ParseUnsigned("12x3", value) && value == 12);
}

TEST(StringUtils, SplitKeepsOnlyTheLastEmptyPiece) {
  const StringList pieces = Split(",a,,b,", ',');
  std::string joined;
  std::string piece;
  for (StringListCursor cursor(pieces); cursor.HasNext(); joined += '<' + piece + '>') {
    cursor.Next(piece);
  }
  EXPECT_EQ(joined, "<a><b><>");
  EXPECT_EQ(Split("", ','), StringList{""});
}

TEST(StringUtils, FormatKnowsItsOwnConversions) {
  std::string text = "old";
  // The old text is also an argument, so it must be read before the result replaces it.
  Format(text, "%s %d %ld %lu %x %X %%d %q%", text.c_str(), -1, INT64_MIN, UINT64_MAX, 0u, 0xA0Bu);
  EXPECT_EQ(text, "old -1 -9223372036854775808 18446744073709551615 0 A0B %d %q%");
}

}  // namespace
}  // namespace veltr::StringUtils

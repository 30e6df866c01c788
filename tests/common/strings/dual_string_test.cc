/*
 * Checks text functions that accept two forms in the same char pointer: plain bytes ended by a
 * zero byte, or big-endian UTF-16 that starts with the mark FE FF and ends with a zero unit. The
 * mark alone decides the form, so many cases run once in each. The UCS functions deal with UTF-16
 * only. Most buffers are built by N and W as Exact blocks with no spare byte, which turns a read
 * or write past the end into a sanitizer error.
 */
#include "strings/dual_string.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "strings/characters.h"
#include "strings/dual_edit.h"
#include "strings/dual_search.h"
#include "strings/fields.h"
#include "strings/numbers.h"
#include "tests/common/strings/exact_buffer.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using test::Exact, test::N, test::Narrow, test::W, test::Wide;
using DualStrings = test::HostTest;

TEST_F(DualStrings, AreMeasuredAndCopiedInTheirOwnForm) {
  // The marked text counts 6 bytes: mark and two units, without the terminator. Both units contain
  // a zero byte, 00 41 and 01 00, so a search for a single zero byte would stop too early.
  for (const auto& [bytes, length] : {std::pair(Narrow("AB|"), 2), {Wide(u"^A\u0100|"), 6}}) {
    EXPECT_EQ(DualStrLen(Exact(bytes)), length);
    EXPECT_EQ(std::string(DualStrDup(Exact(bytes)).get(), bytes.size()), bytes);
    EXPECT_FALSE(DualStrIsEmpty(Exact(bytes)));
  }
  EXPECT_EQ(DualStrLen(nullptr), 0);
  EXPECT_EQ(DualStrDup(nullptr), nullptr);
  // Null, a lone terminator and a mark with nothing behind it all count as empty.
  EXPECT_TRUE(DualStrIsEmpty(nullptr) && DualStrIsEmpty(N("|")) && DualStrIsEmpty(W(u"^|")));
  EXPECT_EQ(UCSByteLen(u"A\u0100"), 4);
  EXPECT_EQ(UCSMarkedByteLen(W(u"^\u0101|")), 4);
  EXPECT_EQ(UCSMarkedByteLen(W(u"^A|")), -1);
}

TEST_F(DualStrings, MisuseRaisesBadParameter) {
  char buffer[4] = "";
  const std::function<void()> misuses[] = {
      [] { DualStrCmp(nullptr, "a"); },
      [] { DualStrNCmp("a", "a", 0); },
      [] { DualStrChr(nullptr, 'a'); },
      [] { DualStrLastChr(nullptr, 'a'); },
      [] { DualStrStr("a", nullptr); },
      [] { DualStrCount("a", ""); },
      [] { UCSBEStrStr(W(u"A|"), W(u"|")); },
      [] { StrToLongOrRaise(nullptr); },
      [&] { DualStrCat(buffer, nullptr); },
      [&] { DualStrLCpy(buffer, "a", 0); },
      [&] { StrReplaceAll(buffer, "a", "", "b"); },
      [] {
        // A failed allocation in DualStrDup is reported with the same code as a bad argument, not
        // as lack of memory.
        Gate().FailAllocation(1);
        DualStrDup("a");
      },
  };
  for (const auto& misuse : misuses) {
    // The difference of the pointers is the index of the misuse, shown when it fails.
    EXPECT_EQ(test::RaisedBy(misuse), kHostErrBadParameter) << &misuse - misuses;
  }
}

TEST_F(DualStrings, BoundedCopyAlwaysTerminates) {
  const std::pair<std::string, std::string> cases[] = {
      {Narrow("ABC|"), Narrow("AB|")}, {Narrow("A|"), Narrow("A|||")},
      {Wide(u"^AB|"), Wide(u"^A|")},   {Wide(u"^AB|"), Wide(u"^A|") + '\0'},
      {Wide(u"^AB|"), Wide(u"^AB|")},  {Wide(u"^AB|"), Narrow("|")},
  };
  for (const auto& [source, expected] : cases) {
    // The destination is as large as the expected bytes, so each case also fixes the size passed.
    // "A" in 4 bytes shows that the rest is filled with zeros. "^AB" in 7 bytes keeps one letter
    // and clears the odd last byte, and in a single byte only a zero fits.
    const Exact dest(std::string(expected.size(), '.'));
    DualStrLCpy(dest, Exact(source), dest.Size());
    EXPECT_EQ(dest.Bytes(), expected);
  }
  const Exact bytes = N("....");
  StrLCpy(bytes, W(u"^A|"), bytes.Size());
  EXPECT_EQ(bytes.Bytes(), Wide(u"^|"));
}

TEST_F(DualStrings, AppendingKeepsToTheSizeAndToOneForm) {
  const std::tuple<std::string, std::string, std::string, bool> cases[] = {
      {Narrow("A|.."), Narrow("BC|"), Narrow("ABC|"), true},
      {Narrow("A|."), Narrow("BC|"), Narrow("AB|"), false},
      {"AB", Narrow("C|"), "AB", false},
      {Wide(u"^A|."), Wide(u"^B|"), Wide(u"^AB|"), true},
      {Wide(u"^A|.") + '.', Wide(u"^BC|"), Wide(u"^AB|") + '.', false},
      {Wide(u"^A|.."), Narrow("B|"), Wide(u"^A|.."), true},
      {Narrow("A|."), Wide(u"^B|"), Narrow("A|."), false},
  };
  for (const auto& [before, source, after, hadRoom] : cases) {
    const Exact dest(before);
    // False means the text was cut or could not be added. A destination without a terminator stays
    // as it is. Mixed forms change nothing either, but bytes onto marked text return true and
    // marked text onto bytes returns false.
    EXPECT_EQ(DualStrLCat(dest, Exact(source), dest.Size()), hadRoom);
    EXPECT_EQ(dest.Bytes(), after);
  }
  EXPECT_EQ(DualStrView(DualStrCat(W(u"^A|."), W(u"^B|"))), Wide(u"^AB"));
}

TEST_F(DualStrings, CompareByUnitsOnlyWhenBothAreMarked) {
  // The units are 00FF and 0100. Reading them in the wrong byte order, as FF00 and 0001, would
  // turn the result around.
  EXPECT_EQ(DualStrCmp(W(u"^A\u00FF|"), W(u"^A\u0100|")), -1);
  EXPECT_EQ(DualStrCmp(W(u"^AB|"), W(u"^A|")), 1);
  // With one mark only, bytes are compared as unsigned values: FE is greater than 'A'.
  EXPECT_EQ(DualStrCmp(W(u"^A|"), N("AB|")), 1);
  EXPECT_EQ(DualStrICmp(W(u"^aB|"), W(u"^Ab|")), 0);
  // U+0141 and U+0161 differ by 0x20 and have the low bytes of 'A' and 'a', yet they are different
  // letters and must not be folded together.
  EXPECT_EQ(DualStrICmp(W(u"^\u0141|"), W(u"^\u0161|")), -1);
  EXPECT_EQ(DualStrICmp(N("aB|"), N("Ab|")), 0);
  EXPECT_EQ(DualStrNCmp(N("AB"), N("AB"), 2), 0);
  // The limit counts bytes, mark included. Five bytes cover the mark, the 'A' and half a unit, and
  // the half is ignored; six take in the unit that differs.
  EXPECT_EQ(DualStrNCmp(W(u"^AB"), W(u"^AC"), 5), 0);
  EXPECT_EQ(DualStrNCmp(W(u"^AB"), W(u"^AC"), 6), -1);
  EXPECT_EQ(UCSBENICmp(W(u"a|"), W(u"A|"), 99), 0);
  EXPECT_TRUE(DualStrEqual(nullptr, nullptr) && DualStrEqual(W(u"^A|"), W(u"^A|")));
  EXPECT_FALSE(DualStrEqual(nullptr, "") || DualStrEqual(W(u"^A|"), W(u"^B|")));
}

TEST_F(DualStrings, SearchesStayOnUnitsAndStopAtTheTerminator) {
  // The bytes behind the mark are 01 00 00 FF 01 00, so the units start at offsets 2, 4 and 6.
  const Exact text = W(u"^\u0100\u00FF\u0100|");
  EXPECT_EQ(DualStrChr(text, 0x100) - text, 2);
  EXPECT_EQ(DualStrLastChr(text, 0x100) - text, 6);
  // FF 01 does occur in the bytes, at offset 5, but across two units, so it is no match.
  EXPECT_EQ(DualStrChr(text, 0xFF01), nullptr);
  EXPECT_EQ(UCSBEStrStr(text, W(u"\u00FF\u0100|")) - text, 4);
  EXPECT_EQ(UCSBEStrStr(text, W(u"\u0100AB|")), nullptr);
  EXPECT_STREQ(DualStrChr("abab", 'b'), "bab");
  EXPECT_STREQ(DualStrLastChr("abab", 'a'), "ab");
  // Matches do not overlap: five letters hold "aa" twice.
  EXPECT_EQ(DualStrCount(N("aaaaa|"), "aa"), 2);
  EXPECT_EQ(DualStrCount(text, "\x01"), 0);

  // Native units here: U+1F600 is the pair D83D DE00. The lone D83D near the end is not a match,
  // and half of a pair cannot be searched for.
  const std::vector<char16_t> units = {0xD83D, 0xDE00, u'a', 0xD83D, 0xDE00, 0xD83D, 0};
  EXPECT_EQ(UCSFindCodePoint(units.data(), 0x1F600), &units[0]);
  EXPECT_EQ(UCSFindLastCodePoint(units.data(), 0x1F600), &units[3]);
  EXPECT_EQ(UCSFindCodePoint(units.data(), 0xDE00), nullptr);
}

TEST_F(DualStrings, ReplaceEveryOccurrence) {
  const Exact narrow = N("......");
  // The scan goes from left to right and continues behind each match, so "aaaba" becomes "XY" and
  // "aba", which fills the 6 bytes with the terminator.
  StrReplaceAll(narrow, N("aaaba|"), "aa", "XY");
  EXPECT_EQ(narrow.Bytes(), Narrow("XYaba|"));
  // A null replacement deletes the matches, leaving "aa".
  StrReplaceAll(narrow, N("abab|"), "b", nullptr);
  DualStrReplaceChar(narrow, 'a', 'c');
  EXPECT_STREQ(narrow, "cc");
  DualStrReplaceAll(narrow, N("abab|"), "b", 1, "X", 1);
  EXPECT_EQ(narrow.Bytes(), Narrow("aXaX||"));

  const Exact wide = W(u"....");
  // The sizes are in bytes and include the mark, so 4 stands for one letter. The marks of pattern
  // and replacement do not end up inside the result.
  DualStrReplaceAll(wide, W(u"^AB|"), W(u"^A|"), 4, W(u"^X"), 4);
  EXPECT_EQ(wide.Bytes(), Wide(u"^XB|"));
  // A pattern size that takes in the terminator must not carry the scan beyond the source's.
  DualStrReplaceAll(wide, W(u"^A|"), W(u"^A|"), 6, W(u"^X"), 4);
  EXPECT_EQ(DualStrView(wide), Wide(u"^X"));
}

TEST_F(DualStrings, LoseTheirSpacesInPlace) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {Narrow("\t a b\r\n|"), "a b", "ab"},
      {Narrow(" \v|"), "", ""},
      {Wide(u"^\u3000a b\u2000\u00A0|"), Wide(u"^a b\u2000"), Wide(u"^ab\u2000")},
      {Wide(u"^ ^|"), Wide(u"^"), Wide(u"^")},
  };
  for (const auto& [text, trimmed, squeezed] : cases) {
    for (const auto& [edit, expected] :
         {std::pair(&DualStrTrim, trimmed), {&DualStrRemoveSpaces, squeezed}}) {
      const Exact buffer(text);
      // The result tells whether anything is left; a mark alone counts as nothing.
      EXPECT_EQ(edit(buffer), !expected.empty() && expected != kUtf16Mark);
      EXPECT_EQ(DualStrView(buffer), expected);
    }
  }
  // Longer than 16 bits can count. The results end after 65534 bytes and 65535 units.
  std::string bytes = " " + std::string(70000, 'a');
  std::u16string units = u" " + std::u16string(70000, u'a');
  DualStrRemoveSpaces(bytes.data());
  UCSRemoveSpaces(units.data());
  EXPECT_EQ(bytes.find('\0'), 65534u);
  EXPECT_EQ(units.find(u'\0'), 65535u);
}

TEST_F(DualStrings, PathsLoseTheirDotSegments) {
  // A ".." removes the segment before it, and at the root it just vanishes. It stays where a
  // relative path has nothing to remove and where no slash follows it; a leading "./" stays too.
  const std::pair<std::string, const char*> cases[] = {
      {"/a/b/../../c", "/c"}, {"/a/./../b", "/b"},    {"/../a", "/a"},    {"a/../b", "b"},
      {"../../a", "../../a"}, {"./a/././b", "./a/b"}, {"/a/..", "/a/.."}, {"", ""},
  };
  for (const auto& [path, expected] : cases) {
    const Exact buffer = N(path + '|');
    PathCollapseDots(buffer);
    EXPECT_STREQ(buffer, expected);
  }
}

TEST_F(DualStrings, ExtractionStaysWithinBothBuffers) {
  const struct {
    const char *start, *end, *out, *rest;
  } cases[] = {
      {"<", ">", "ab", "cdefg;h"},       {">", ";", "cde", "h"}, {";", "?", "h", ""},
      {">", nullptr, "cde", "g;h"},      {";", "", "h", ""},     {"?", ">", "", nullptr},
      {nullptr, "<", "x", "ab>cdefg;h"},
  };
  const Exact text = N("x<ab>cdefg;h|");
  for (const auto& c : cases) {
    const Exact out = N("....");
    // The return value points behind the end mark even when the output was cut: "cdefg" gives
    // "cde" in 4 bytes, but the rest is "h". A missing end mark takes everything up to the
    // terminator, a missing start gives null, and a null start begins with the text.
    EXPECT_STREQ(DualStrExtractBetween(text, c.start, c.end, out, out.Size()), c.rest);
    EXPECT_STREQ(out, c.out);
  }
}

TEST_F(DualStrings, CsvFieldsAreUnquotedAndUnescaped) {
  const Exact text = N(R"( a b ,"c,d",e\,f\n\"g,h\|)");
  const auto fields = [&](bool keepEscapes) {
    std::vector<std::string> all(5);
    uint32_t position = 0;
    // Each call moves the position on. The fifth call finds no more text, yields an empty field
    // and leaves the position on the terminator.
    for (std::string& field : all) field = ParseCsvField(text, &position, keepEscapes).get();
    EXPECT_EQ(position, text.Size() - 1);
    return all;
  };
  EXPECT_EQ(fields(false), (std::vector<std::string>{"a b", "c,d", "e,f\n\"g", "h", ""}));
  // With escapes kept, "\," still becomes a comma, while "\n", "\"" and a backslash at the very
  // end stay as written.
  EXPECT_EQ(fields(true), (std::vector<std::string>{"a b", "c,d", R"(e,f\n\"g)", "h\\", ""}));

  // A position behind the end gives an empty field, and marked text gives null.
  uint32_t beyond = 999;
  EXPECT_STREQ(ParseCsvField(text, &beyond, false).get(), "");
  EXPECT_EQ(ParseCsvField(W(u"^A|"), &beyond, false), nullptr);
}

TEST(Characters, AreClassifiedAndPaired) {
  EXPECT_TRUE(IsCommaChar(0xFF0C) && IsDigitChar(0x6F9, false) && IsDigitChar('9', true));
  // U+06FA comes right after the last digit of its row. U+0660 is a digit in Unicode but does not
  // count when the flag is true.
  EXPECT_FALSE(IsCommaChar('.') || IsDigitChar(0x6FA, false) || IsDigitChar(0x660, true));
  EXPECT_FALSE(UCSIsSpace(0) || UCSIsSpace('\v'));

  uint32_t partner = 0;
  EXPECT_TRUE(MatchingQuote(0xBB, &partner) && partner == 0xAB);
  EXPECT_TRUE(MatchingQuote(0x201A, &partner) && partner == 0x201B);
  EXPECT_FALSE(MatchingQuote('`', &partner));

  char16_t pair[3] = {};
  // A value below 0x10000 has no pair, so the first unit is zero. For U+1F600 the offset F600
  // splits into 3D and 200, which gives D83D and DE00.
  SplitToSurrogates(0xFFFF, &pair[0], &pair[1]);
  EXPECT_EQ(std::u16string(pair), u"");
  SplitToSurrogates(0x1F600, &pair[0], &pair[1]);
  EXPECT_EQ(std::u16string(pair), u"\U0001F600");
}

}  // namespace
}  // namespace veltr

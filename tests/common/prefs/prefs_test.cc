#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "prefs/pref_store.h"
#include "prefs/simple_prefs.h"
#include "standins/host/core/preferences.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace std::string_literals;
using standin::Preferences;

class PrefsTest : public test::HostTest {
 protected:
  // Goes past the code under test to the host's own entry. A missing key reads as "(none)", which
  // keeps it apart from an entry that is present but empty.
  static std::string Stored(const std::string& path) {
    return std::get<std::string>(Preferences::Get().Find(path).value_or("(none)"s));
  }

  // The result is built from the returned length, not from the terminator, over a buffer full of
  // 'x'. A length that is too large would therefore show up as extra characters.
  static std::string ReadString(const char* key, size_t size, const char* fallback = nullptr) {
    std::vector<char> buffer(size, 'x');
    return {buffer.data(), static_cast<size_t>(PrefGetString("VELTR", key, fallback, buffer))};
  }

  const UniquePrefStore store = PrefStoreNew();
};

TEST_F(PrefsTest, ItemsAreOneLineOfTextAndComeBack) {
  // The '?' is no known item letter: it takes no value and leaves an empty item, hence seven
  // letters for six values and the two spaces before -12.5000. The text goes last because it runs
  // to the end of the line, commas and spaces included.
  EXPECT_EQ(PrefStoreSet(*store, "Pane", 3, "bdl?fxs",
                         {1, 42, -7, -12.5F, kFixedOne / 4, "the rest, all"}),
            1);
  EXPECT_EQ(Stored("VELTR/Pane3"), "Y 42 -7  -12.5000 0.25 the rest, all");

  QSBool flag = 0;
  int16_t small = 0;
  int32_t large = 0;
  float real = 0;
  QSFixed fixed = 0;
  char text[20];
  EXPECT_TRUE(PrefStoreGet(*store, "Pane", 3, "bdl?fxs",
                           {&flag, &small, &large, &real, &fixed, std::span<char>(text)}));
  EXPECT_EQ(std::tuple(flag, small, large, real, fixed, std::string(text)),
            std::tuple(1, 42, -7, -12.5F, kFixedOne / 4, "the rest, all"));

  // The item's type must fit its letter, here an int16_t where 'l' wants 32 bits, and each letter
  // needs a value, here two letters for one.
  EXPECT_EQ(test::RaisedBy([&] { PrefStoreGet(*store, "Pane", 3, "l", {&small}); }),
            kHostErrBadParameter);
  EXPECT_EQ(test::RaisedBy([&] { PrefStoreSet(*store, "Pane", 3, "ls", {1}); }),
            kHostErrBadParameter);
}

TEST_F(PrefsTest, ReadingForgivesCommasAndShortLines) {
  PrefStoreSetSection(*store, "Other");
  Preferences::Get().Set("Other/Size", "12, 34"s);
  Preferences::Get().Set("Other/Empty", ""s);
  int32_t values[] = {1, 2, 3};
  // The comma after 12 is skipped, and the third item, which the line lacks, becomes 0 instead of
  // keeping its old 3.
  EXPECT_TRUE(PrefStoreGet(*store, "Size", kPlainKey, "lll", {values, values + 1, values + 2}));
  EXPECT_EQ(std::tuple(values[0], values[1], values[2]), std::tuple(12, 34, 0));

  EXPECT_EQ(PrefGetInt("Other", "Empty", 5), 5);
  EXPECT_EQ(PrefGetInt("Other", "Missing", 5), 5);
  PrefSetInt("Other", "Missing", INT32_MIN);
  EXPECT_EQ(PrefGetInt("Other", "Missing", 5), INT32_MIN);
}

TEST_F(PrefsTest, Utf16IsSpelledInHexadecimalAndTakesTheWholeLine) {
  const std::string marked = "\xFE\xFF\0A\x4E\xAB"s;
  // The added zero byte and the one from c_str() together form the zero unit that ends UTF-16. The
  // numbers 1 and 2 around the text are dropped from the line.
  PrefStoreSet(*store, "Name", kPlainKey, "lsl", {1, (marked + '\0').c_str(), 2});
  EXPECT_EQ(Stored("VELTR/Name"), "þÿ00414eab");
  EXPECT_EQ(ReadString("Name", 8), marked);
  // The text takes 6 bytes and its terminator 2. With 7 bytes the last unit no longer fits, so 4
  // bytes remain; with 1 byte not even the mark does.
  EXPECT_EQ(ReadString("Name", 7), marked.substr(0, 4));
  EXPECT_EQ(ReadString("Name", 1), "");

  PrefSetString("VELTR", "Name", ("\xFE\xFF" + std::string(200, 'a') + '\0').c_str());
  // The 200 bytes are 100 units, each spelled with four digits. 63 units, or 252 digits, survive
  // the limit on a line's length.
  EXPECT_EQ(ReadString("Name", 300).size(), 2 + 63 * 2U);
  PrefStoreSet(*store, "\xFE\xFF\0K\0", 1, "b", {0});
  EXPECT_EQ(Stored("VELTR/K1"), "N");
}

TEST_F(PrefsTest, MarkedTextWithAnOddByteIsReadWithinTheHostsCopy) {
  // An odd number of bytes behind the mark puts the host's terminator out of step with the units.
  const std::pair<std::string, std::string> cases[] = {
      {"\u00FE\u00FF0", "\xFE\xFF"},
      {"\u00FE\u00FF00410", "\xFE\xFF\0A"s},
  };
  // In the second case four of the five digits make U+0041 and the fifth is dropped.
  for (const auto& [stored, expected] : cases) {
    Preferences::Get().Set("VELTR/Odd", stored);
    EXPECT_EQ(ReadString("Odd", 8), expected);
  }
}

TEST_F(PrefsTest, LongKeysValuesAndFallbacksAreCut) {
  const std::string key(40, 'k');
  // Keys are cut to 31 characters and values to 255. Reading cuts the key in the same way, so the
  // full 40 characters still find the entry.
  PrefSetString("VELTR", key.c_str(), std::string(300, '\x9F').c_str());
  EXPECT_NE(Stored("VELTR/" + key.substr(0, 31)), "(none)");
  EXPECT_EQ(ReadString(key.c_str(), 300), std::string(255, '\x9F'));
  EXPECT_EQ(ReadString(key.c_str(), 3), "\x9F\x9F");
  EXPECT_EQ(ReadString("Missing", 4, "fallback"), "fal");
  EXPECT_EQ(ReadString("Missing", 0, "fallback"), "");
}

TEST_F(PrefsTest, AListPassesOverItsGaps) {
  const char* strings[] = {"first", nullptr, "third", "fourth"};
  // Each string is stored under its index, so the null at 1 leaves no entry and "third" keeps the
  // number 2. On reading, the missing entry 1 leaves its buffer alone and the null buffer at 2 is
  // skipped.
  PrefSetStringList("Recent", strings);
  EXPECT_EQ(Stored("URL/Recent2"), "third");

  char texts[3][8] = {"", "kept", ""};
  char* buffers[] = {texts[0], texts[1], nullptr, texts[2]};
  PrefGetStringList("Recent", buffers, sizeof(texts[0]));
  EXPECT_EQ(texts[0] + " "s + texts[1] + " " + texts[2], "first kept fourth");
}

TEST_F(PrefsTest, AValueThatCannotBeStoredRaisesAndLeaksNothing) {
  // Fails the first, second and third allocation in turn, then the host's own call. The entry must
  // still be absent after all four attempts.
  for (uint64_t nth = 1; nth <= 3; ++nth) {
    Gate().FailAllocation(nth);
    EXPECT_TRUE(test::RaisedBy([] { PrefSetInt("VELTR", "Count", 1); })) << nth;
  }
  Gate().FailCall("preferences.SetString");
  EXPECT_TRUE(test::RaisedBy([] { PrefSetInt("VELTR", "Count", 1); }));
  EXPECT_EQ(Stored("VELTR/Count"), "(none)");
}

}  // namespace
}  // namespace veltr

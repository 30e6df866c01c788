/*
 * Checks the functions that build, relate and take apart path strings, and the C file helpers that
 * read and print text. Those that fill a path buffer go through one helper, which tries each case
 * in a buffer that just fits and in one a byte too small. The rest is run from tables of inputs
 * and expected results.
 */
#include "files/file_names.h"

#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "files/c_files.h"
#include "tests/common/files/files_test.h"

namespace veltr {
namespace {

using FileNamesTest = FilesTest;

// `fill` gives `expected`, or fails for null; and gives nothing in a buffer that is a byte short.
template <typename Fill>
void ExpectPath(const char* expected, Fill fill) {
  // The size includes the terminator: "old.pdf" gets 8 bytes here and 7 below. An expected failure
  // gets 100, so that lack of room can't be its cause. The filling of 'x' shows whether a
  // terminator was really written.
  std::vector<char> exact(expected ? std::string_view(expected).size() + 1 : 100, 'x');
  EXPECT_EQ(fill(exact), expected != nullptr);
  EXPECT_STREQ(exact.data(), expected ? expected : "");
  std::vector<char> tight(exact.size() - 1, 'x');
  EXPECT_FALSE(fill(tight));
  EXPECT_STREQ(tight.data(), "");
}

TEST_F(FileNamesTest, ANameTakesFromItsTemplateWhatIsNotGiven) {
  // The extension is what follows the last dot of the name, so "old.v2.pdf" with "fdf" becomes
  // "old.v2.fdf". The dot in the folder "in.d" doesn't count, and a name without an extension ends
  // in a bare dot.
  const struct {
    const char *pattern, *folder, *name, *extension, *expected;
  } cases[] = {
      {"C:\\in\\old.pdf", nullptr, "new", nullptr, "C:\\in\\new.pdf"},
      {"C:\\in\\old.v2.pdf", "D:", nullptr, "fdf", "D:\\old.v2.fdf"},
      {"old.pdf", nullptr, nullptr, nullptr, "old.pdf"},
      {"C:\\in.d\\old", nullptr, nullptr, nullptr, "C:\\in.d\\old."},
      {nullptr, nullptr, nullptr, "pdf", ".pdf"},
  };
  for (const auto& c : cases) {
    ExpectPath(c.expected, [&](std::span<char> out) {
      return ComposeFileName(c.pattern, c.folder, c.name, c.extension, out);
    });
  }
}

TEST_F(FileNamesTest, RelativePathsLeadThereAndBack) {
  struct Case {
    const char *folder, *path, *expected;
  };
  // Folders are compared without regard to case and by whole names, so "C:\top" and "C:\topic"
  // share just the drive. Another drive, a relative or empty folder, and a path that is the
  // folder's own parent give no result.
  const Case between[] = {
      {"C:\\top\\a\\b", "c:\\TOP\\c\\d.pdf", "..\\..\\c\\d.pdf"},
      {"C:\\top\\", "C:\\top\\d.pdf", ".\\d.pdf"},
      {"C:\\top", "C:\\topic\\d.pdf", "..\\topic\\d.pdf"},
      {"C:\\top\\a", "C:\\top", nullptr},
      {"C:\\top", "D:\\top", nullptr},
      {".\\top", ".\\top\\a", nullptr},
      {"", "C:\\top", nullptr},
  };
  for (const Case& c : between) {
    ExpectPath(c.expected,
               [&](std::span<char> out) { return RelativePathBetween(c.folder, c.path, out); });
  }
  // The path has to begin with a dot form, so a bare "d.pdf" is refused. Each ".." takes one
  // folder away, and the second one fails at "C:\top" because only the drive is left.
  const Case applied[] = {
      {"C:\\top\\a", ".\\d.pdf", "C:\\top\\a\\d.pdf"},
      {"C:\\top\\a\\", "..\\d.pdf", "C:\\top\\d.pdf"},
      {"C:\\top", "..\\..\\d.pdf", nullptr},
      {"C:\\top", "d.pdf", nullptr},
      {"..\\top", ".\\d.pdf", nullptr},
  };
  for (const Case& c : applied) {
    ExpectPath(c.expected,
               [&](std::span<char> out) { return ApplyRelativePath(c.folder, c.path, out); });
  }
}

TEST(FileNames, BackslashesAreFound) {
  using enum BackslashSearch;
  // The start counts from 0 but the answer from 1, which keeps 0 for "none": the backslash at
  // index 2 is reported as 3. The search at one place answers 1 for yes.
  EXPECT_EQ(FindBackslash("C:\\a\\b", 4, kLastBefore), 3U);
  EXPECT_EQ(FindBackslash("C:\\a\\b", 4, kFirstFrom), 5U);
  EXPECT_EQ(FindBackslash("C:\\a\\b", 4, kAt), 1U);
  // Position 99 is far behind the end of "name" and must not be read.
  for (const BackslashSearch search : {kLastBefore, kFirstFrom, kAt, BackslashSearch{3}}) {
    EXPECT_EQ(FindBackslash("name", 99, search), 0U);
  }
}

TEST(FileNames, ShortNamesHaveEightCharactersAndThreeMore) {
  constexpr auto kBackslash = IsShortPathBackslash;
  constexpr auto kSlash = IsShortPathSlash;
  // Both functions have the same signature, so one table can hold either. The limits of eight and
  // three apply to inner folders as well as to the last name, and each function refuses the
  // other's separator or a leading one.
  const std::tuple<decltype(kSlash), std::string_view, bool> cases[] = {
      {kBackslash, "C:\\EIGHT_78\\eight~78.pdf", true},
      {kBackslash, "", true},
      {kBackslash, "C:\\NINE_6789\\a.pdf", false},
      {kBackslash, "C:\\EIGHT_78\\NINE_6789", false},
      {kBackslash, "C:\\a\\b.htm", true},
      {kBackslash, "C:\\a\\b.xhtm", false},
      {kBackslash, "abc\\d", false},
      {kBackslash, "C:/a", false},
      {kSlash, "eight_78/a.pdf", true},
      {kSlash, "a/eight_78", true},
      {kSlash, "a/nine_6789", false},
      {kSlash, "nine_6789/a", false},
      {kSlash, "a.htm/b", true},
      {kSlash, "a.xhtm", false},
      {kSlash, "/a", false},
      {kSlash, "a b", false},
  };
  for (const auto& [isShort, path, expected] : cases) {
    EXPECT_EQ(isShort(path), expected) << path;
  }
}

TEST_F(FileNamesTest, TextIsTakenFromBetweenTwoMarkers) {
  // Blanks inside a marker are ignored, so "</ a >" ends the text. A marker that breaks off is
  // given back as text, blank included, as in "b </ c", and a new one may start at the very
  // character that broke it, as in "<<a>".
  const std::pair<const char*, const char*> cases[] = {
      {"junk<a>b </ c</a>rest", "b </ c"},
      {"< a\n>b</ a >", "b"},
      {"<<a>b<</a>", "b<"},
      {"<a></a>", ""},
      {"<a>0123456789ABC</a>", "0123456789A"},
      {"<a>012345678</a>", "012345678"},
      {"<a>b</a", nullptr},
      {"<a>b\xFF</a>", nullptr},
      {"<b>", nullptr},
  };
  for (const auto& [content, expected] : cases) {
    const UniqueCFile file = OpenFileC(Write("marked", content).CString().c_str(), "rb");
    // Twelve bytes leave room for 11 characters and the terminator; longer text is cut to
    // "0123456789A" and still counts as read.
    std::vector<char> text(12, 'x');
    EXPECT_EQ(ReadDelimited(file.get(), "<a>", "</a>", text), expected != nullptr) << content;
    EXPECT_STREQ(text.data(), expected ? expected : "");
  }
}

TEST_F(FileNamesTest, PrintedTextIsCutButAPathIsNot) {
  const std::string path = At("printed").CString();
  // Of the 3000 letters 2048 arrive, and the call still succeeds. The file is a temporary that
  // closes with this statement, before its content is read back.
  EXPECT_TRUE(
      FilePrintf(OpenFileC(path.c_str(), "w").get(), "%d%s", 7, std::string(3000, 'a').c_str()));
  EXPECT_EQ(test::Slurp(Native("printed")), "7" + std::string(2048, 'a'));
  // The name is filled up to exactly 260 characters, which leaves no room for a terminator within
  // the system's limit. Cutting it would open a different file.
  EXPECT_FALSE(OpenFileC((path + std::string(260 - path.size(), 'b')).c_str(), "w"));
}

}  // namespace
}  // namespace veltr

/*
 * Checks the host path class and the helpers built on it for temporary files and module paths.
 * Paths are turned into texts and back, changed, asked about and used on real files in the
 * temporary folder. Other file systems are mounted and host calls made to fail, to tell an empty
 * result from an error and to see that nothing is left behind.
 */
#include "files/host_path.h"

#include <tuple>

#include "files/module_paths.h"
#include "files/temp_folder.h"
#include "host/tables.h"
#include "tests/common/files/files_test.h"

namespace veltr {
namespace {

namespace fs = std::filesystem;
using HostPathTest = FilesTest;

TEST_F(HostPathTest, EveryTextLeadsBackToTheSamePath) {
  const CHostPath path = Write("Résumé.v2.pdf");
  const std::string bytes = path.CString();
  // The C string is in the host's encoding, where "é" is the single byte E9, not the two bytes of
  // UTF-8.
  EXPECT_TRUE(bytes.ends_with("R\xE9sum\xE9.v2.pdf"));
  EXPECT_EQ(path.CStringForm(), bytes);
  EXPECT_EQ(path.DisplayString(), bytes);
  EXPECT_EQ(path.PathString1022(), bytes);
  EXPECT_TRUE(CHostPath(nullptr, bytes.c_str(), false).IsFile());

  QSFileSystem other = FileSystems().Mount("Other");
  for (const PathText kind : {PathText::kDisplay, PathText::kUnicode, PathText::kCString}) {
    const CHostPath unicode(nullptr, path.Text(kind).get(), false);
    EXPECT_EQ(unicode.FileSystem(), FileSystems().unicode);
    // Equality is asked both ways round, because the two paths may belong to different file
    // systems and the order must not matter.
    EXPECT_TRUE(PathsEqual(unicode, path) && PathsEqual(path, unicode));
    EXPECT_TRUE(PathsEqual(CHostPath(other, path.Text(kind).get(), false), path));
  }
  const std::string portable = TextOf(path, PathText::kPortable);
  // The portable form has no drive colon and no backslash. It needs true as the last argument to
  // be read back, where the other texts take false.
  EXPECT_TRUE(portable.starts_with('/') && portable.find_first_of(":\\") == std::string::npos);
  EXPECT_TRUE(CHostPath(nullptr, TextFromUtf8(portable).get(), true).IsFile());

  EXPECT_EQ(TextOf(path, PathText::kName), "Résumé.v2.pdf");
  // Only the last dot sets off the extension, so ".v2" stays with the name.
  EXPECT_EQ(TextOf(path, PathText::kBaseName), "Résumé.v2");
  EXPECT_EQ(TextOf(path, PathText::kExtension), "pdf");
  EXPECT_EQ(path.BaseName() + "|" + path.Extension(), "R\xE9sum\xE9.v2|pdf");
  const UniqueText extension = NewText();
  EXPECT_TRUE(path.ExtensionText(extension.get()));
  EXPECT_EQ(TextToUtf8(extension.get()), "pdf");
  // Without a dot there is no extension: one call answers false, the other gives no text.
  EXPECT_FALSE(At("bare").ExtensionText(extension.get()) || At("bare").Text(PathText::kExtension));
}

TEST_F(HostPathTest, OnlyWhatTheSystemCanNameIsAPlainFile) {
  EXPECT_TRUE(At("a").IsPlainFile());
  EXPECT_TRUE(At("a", FileSystems().Mount("")).IsPlainFile());
  EXPECT_FALSE(At("a", FileSystems().Mount("OLE")).IsPlainFile());
  EXPECT_FALSE(At("a", FileSystems().Mount("EWHFileSys")).IsPlainFile());
  // These characters have no place in the host's encoding, so the system's narrow calls could not
  // name the file.
  EXPECT_FALSE(At("報告").IsPlainFile());
  // Together with its folder the path is too long, and the result is empty rather than cut.
  EXPECT_EQ(At(std::string(1022, 'a')).PathString1022(), "");
  Gate().FailCall("paths.GetFormData");
  EXPECT_FALSE(At("a").IsPlainFile());
}

TEST_F(HostPathTest, WithoutAPathNothingAnswers) {
  CHostPath none = At("a");
  // The failed call also drops the path held before, which is what makes `none` empty for the
  // checks that follow.
  EXPECT_FALSE(none.SetFromRepresentation(kNullAtom, "a", nullptr));
  EXPECT_FALSE(none.IsFile() || none.IsFolder() || none.IsPlainFile() || none.CopyPath() ||
               none.Text(PathText::kName) || none.ParentFolder().Path() ||
               none.HostFolderAction(true));
  EXPECT_EQ(none.CString() + none.DisplayString() + none.PathString1022() + none.BaseName(), "");
  EXPECT_NE(none.Remove(), kFileOk);

  // Two objects without a path are equal, while one with and one without are not.
  EXPECT_TRUE(PathsEqual(none, CHostPath(nullptr, NewText().get(), false)));
  EXPECT_FALSE(PathsEqual(none, At("a")) || PathsEqual(At("a"), At("b")));
  EXPECT_FALSE(PathsEqual(At("a", FileSystems().unicode), At("a", FileSystems().Mount("Other"))));
}

TEST_F(HostPathTest, OnlyAChildNamedByTextSparesTheDot) {
  CHostPath byString = At("");
  CHostPath byText = byString;
  // The string form puts in its own dot, so ".txt" gives "a..txt"; the text form leaves it out
  // when one is already there.
  byString.SetChildName("a", ".txt");
  // An empty name must leave the path at the folder, or the next call would add "a.txt" one level
  // too deep.
  byText.SetChildNameText(NewText().get(), "txt");
  byText.SetChildNameText(TextFromUtf8("a").get(), ".txt");
  EXPECT_TRUE(PathsEqual(byString, At("a..txt")));
  EXPECT_TRUE(PathsEqual(byText, At("a.txt")));
}

TEST_F(HostPathTest, ReplacingANameKeepsWhatIsNotGiven) {
  // The file makes "in" a real folder. For a folder the new name is added inside it, and an
  // extension alone gives the pattern "*.pdf"; for a file the last name is replaced.
  Write("in/old.pdf");
  Write("報告.pdf");
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"in/old.pdf", "new", nullptr, "in/new.pdf"},
      {"in/old.pdf", nullptr, "fdf", "in/old.fdf"},
      {"in/old.pdf", "new", "fdf", "in/new.fdf"},
      {"in/old.pdf", nullptr, nullptr, "in/old.pdf"},
      {"in", "new", nullptr, "in/new"},
      {"in", nullptr, "pdf", "in/*.pdf"},
      {"報告.pdf", nullptr, "fdf", "報告.fdf"},
  };
  for (const auto& [from, name, extension, to] : cases) {
    CHostPath path = At(from);
    path.ReplaceNameText(name ? TextFromUtf8(name).get() : nullptr, extension);
    EXPECT_TRUE(PathsEqual(path, At(to))) << to;
  }
  CHostPath none;
  // An extension alone can't make a path out of nothing, but a name can.
  none.ReplaceName(nullptr, "pdf");
  EXPECT_FALSE(none.Path());
  none.ReplaceName("new", "pdf");
  EXPECT_EQ(none.CString(), "new.pdf");
}

TEST_F(HostPathTest, ItemsAreMadeChangedAndRemoved) {
  // False only looks for the folder; true makes it, together with the missing parent "a".
  EXPECT_FALSE(At("a/b").HostFolderAction(false));
  EXPECT_TRUE(At("a/b").HostFolderAction(true) && At("a/b").IsFolder() && !At("a/b").IsFile());

  const CHostPath file = Write("file", "12345");
  EXPECT_EQ(file.SetInfoValues(0, 1'700'000'000), kFileOk);
  // The first argument is the value and the second the mask of attributes to change, so 0 with the
  // same mask clears the flag again.
  EXPECT_EQ(file.SetInfoValues2(kItemReadOnly, kItemReadOnly), kFileOk);
  ItemInfo info;
  ASSERT_TRUE(file.GetItemInfo(info));
  EXPECT_EQ(std::tuple(info.length, info.modified, info.attributes),
            std::tuple(5U, 1'700'000'000, kItemReadOnly));
  // Clearing the flag comes before removal, since Windows refuses to delete a read-only file.
  EXPECT_EQ(file.SetInfoValues2(0, kItemReadOnly), kFileOk);
  EXPECT_EQ(file.Remove(), kFileOk);
  EXPECT_EQ(file.Remove(), kFileErrNotFound);
  EXPECT_FALSE(file.GetItemInfo(info));
}

TEST_F(HostPathTest, LocationsAreFoundOnceTheyAreMade) {
  constexpr auto kUser = LocationOwner::kUser;
  constexpr auto kData = LocationKind::kData;
  CHostPath folder = At("a");
  // The location may not be created here, so the search fails and also drops the path held before.
  EXPECT_EQ(folder.AcquireLocation(kUser, kData, false), kFileErrNotFound);
  EXPECT_FALSE(folder.Path());
  EXPECT_EQ(folder.AcquireLocationUI(kUser, kData, "Cache"), kFileOk);
  EXPECT_TRUE(folder.IsFolder());

  CHostPath byString;
  CHostPath byText;
  EXPECT_EQ(byString.AcquireLocationNamed(kUser, kData, "Cache"), kFileOk);
  EXPECT_EQ(byText.AcquireLocationNamed2(kUser, kData, TextFromUtf8("Cache").get()), kFileOk);
  EXPECT_TRUE(PathsEqual(byString, folder) && PathsEqual(byText, folder));

  CHostPath unused;
  // Only a name is made: its folder exists, but no file does yet.
  EXPECT_TRUE(unused.MakeReferencedPathIf(true) && !unused.IsFile());
  EXPECT_TRUE(unused.ParentFolder().IsFolder());
  // For a kind of location that can't be found the name is still made, but without a folder.
  EXPECT_TRUE(unused.MakeReferencedPath(kUser, LocationKind{99}));
  EXPECT_FALSE(unused.ParentFolder().Path());
  Gate().FailCall("paths.MakeTemporary");
  EXPECT_FALSE(unused.MakeReferencedPathIf(true));
}

TEST_F(HostPathTest, AnUnusedNameNotAskedForLiesInTheCurrentFolder) {
  CHostPath unused(FileSystems().Mount("Other"));
  Gate().StartTrace();
  ASSERT_TRUE(unused.MakeReferencedPathIf(false));
  // The trace began just before the call and shows that no folder was looked up. The path also
  // leaves the file system it was constructed with.
  EXPECT_EQ(Gate().TracedCalls("locations.FindFolder"), 0U);
  EXPECT_EQ(unused.FileSystem(), FileSystems().unicode);
  EXPECT_FALSE(unused.ParentFolder().Path() || unused.IsFile());
}

// Counts at every depth, by the ".dir" extension that the folders for temporary files carry.
size_t CountTempFolders(const fs::path& home) {
  size_t count = 0;
  for (const auto& item : fs::recursive_directory_iterator(home)) {
    count += item.path().extension() == ".dir";
  }
  return count;
}

TEST_F(HostPathTest, ATemporaryFileStaysInAFolderOfItsOwn) {
  using namespace std::string_view_literals;
  // None of these leaves a usable last name: some are empty or only dots, even with a blank behind
  // them, others hold a backslash, a drive or a zero byte. The literals keep their length, so the
  // zero byte is not cut off.
  for (const std::string_view name :
       {""sv, "a/"sv, ".."sv, "a/.."sv, ".. "sv, "."sv, "..\\b"sv, "C:b"sv, "..\0b"sv}) {
    EXPECT_FALSE(MakeTempFolderPath(TextFromUtf8(name).get()).Path()) << name;
  }
  // Refused names must not leave a folder behind either.
  EXPECT_EQ(CountTempFolders(home.Path()), 0U);

  FileSystems().temporary = FileSystems().Mount("Scratch");
  // Just the last part is kept, so the steps upward have no effect; two dots within a name are
  // allowed.
  const CHostPath file = MakeTempFolderPath(TextFromUtf8("../../May..pdf").get());
  EXPECT_EQ(file.FileSystem(), FileSystems().temporary);
  EXPECT_EQ(TextOf(file, PathText::kName), "May..pdf");
  EXPECT_EQ(file.ParentFolder().Extension(), "dir");
  // With content in place, removal has to delete the file before its folder.
  test::Spit(file.Path()->native, "content");
  EXPECT_EQ(CountTempFolders(home.Path()), 1U);
  RemoveTempFileAndFolder(file);
  EXPECT_EQ(CountTempFolders(home.Path()), 0U);
}

TEST_F(HostPathTest, NoHostErrorLeavesATemporaryFolderBehind) {
  const UniqueText name = TextFromUtf8("May.pdf");
  CHostPath file;
  // Fails the first host call, then the second, and so on, until one attempt gets through without
  // meeting the failure. Each round begins by checking that the one before left no folder; the
  // limit of 100 keeps the loop from running forever.
  for (uint64_t nth = 1; !file.Path() && nth < 100; ++nth) {
    ASSERT_EQ(CountTempFolders(home.Path()), 0U) << nth;
    Gate().FailCall(nth);
    TryHost([&] { file = MakeTempFolderPath(name.get()); });
    Gate().StopFailing();
  }
  EXPECT_TRUE(file.ParentFolder().IsFolder());
}

TEST_F(HostPathTest, ModulePathsAreWholeOrEmpty) {
  const fs::path module = os::ModulePath(gPluginModule);
  EXPECT_EQ(ModulePathAsHostPath()->native, module);

  char beside[os::kMaxPath];
  ASSERT_TRUE(ModuleFolderPath(beside, "a.txt"));
  EXPECT_EQ(fs::path(os::RuntimePath(beside)), module.parent_path() / "a.txt");

  // This buffer just fits the path with "a.txt". "ab.txt" needs one byte more, and the buffer must
  // then be empty and not hold a cut path.
  std::vector<char> exact(std::string_view(beside).size() + 1);
  EXPECT_TRUE(ModuleFolderFile(exact, "a.txt"));
  EXPECT_STREQ(exact.data(), beside);
  EXPECT_FALSE(ModuleFolderFile(exact, "ab.txt"));
  EXPECT_STREQ(exact.data(), "");

  // Without a module handle neither function has a path to start from, so both come back empty.
  gPluginModule = nullptr;
  EXPECT_FALSE(ModuleFolderPath(beside, "a.txt") || ModulePathAsHostPath());
}

}  // namespace
}  // namespace veltr

/*
 * Checks work on files through the host: opening, appending, copying, recognising and reading
 * them, walking folders, and loading and saving documents. Fixtures build on the temporary folder,
 * and the document tests keep saved images in a map instead of on disk. Many tests make a chosen
 * host call fail, to see whether the error is raised, turned into a result, or leaves data half
 * done.
 */
#include <map>
#include <tuple>
#include <vector>

#include "files/file_text.h"
#include "files/folder_iterator.h"
#include "files/host_file.h"
#include "files/pd_doc.h"
#include "standins/host/documents/pages.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/storage.h"
#include "standins/host/files/document_files.h"
#include "tests/common/files/files_test.h"

namespace veltr {
namespace {

using test::RaisedBy;
using test::Slurp;

class HostFileTest : public FilesTest {
 protected:
  static UniqueFile Open(const CHostPath& path, uint16_t mode = kFileRead | kFileWrite) {
    UniqueFile file;
    OpenHostFile(file, path, mode);
    return file;
  }
};

TEST_F(HostFileTest, OpeningAndSeekingRaiseFileErrors) {
  UniqueFile file = Open(Write("a", "abc"));
  EXPECT_TRUE(PathsEqual(HostFilePath(file), At("a")));
  // Position 3 is the end of the three bytes and is allowed; 4 lies beyond it and raises.
  EXPECT_EQ(RaisedBy([&] { SeekHostFile(file, 3); }), std::nullopt);
  EXPECT_EQ(RaisedBy([&] { SeekHostFile(file, 4); }), 0x400A0009U);
  // A failed open also lets go of the file held before, so `file` ends up empty rather than still
  // on "a".
  EXPECT_EQ(RaisedBy([&] { OpenHostFile(file, At("missing"), kFileRead); }), 0x400A0002U);
  EXPECT_FALSE(file);

  file = Open(At("a"));
  // Closing empties the owner, which is why the file is opened again before it is removed.
  EXPECT_EQ(CloseAndSetFileInfo(file, At("a"), 0, 1'700'000'000), kFileOk);
  EXPECT_FALSE(file);
  file = Open(At("a"));
  EXPECT_EQ(CloseAndRemoveFile(file, At("a")), kFileOk);
  EXPECT_FALSE(file || At("a").IsFile());
}

TEST_F(HostFileTest, ALineIsAppendedWholeOrNotAtAll) {
  const UniqueFile file = Open(Write("log", "first\n"));
  // The line end is replaced by a single newline, so three letters count as 4 bytes.
  EXPECT_EQ(AppendLineToFile(file, "abc\r\n"), 4);
  // A line that is nothing but its line end keeps both characters.
  EXPECT_EQ(AppendLineToFile(file, "\r\n"), 2);
  // The text starts with the UTF-16 byte order mark, so 0x0A is the second half of a character and
  // not a line end. All four bytes stay and a newline follows, which makes 5.
  EXPECT_EQ(AppendLineToFile(file, "\xFE\xFF\x4E\x0A\0"), 5);

  Gate().FailAllocation(1);
  // Both failures answer 0 and must leave no trace in the file, as the comparison below shows.
  EXPECT_EQ(AppendLineToFile(file, "no memory"), 0);
  EXPECT_EQ(AppendLineToFile(Open(At("log"), kFileRead), "not writable"), 0);
  EXPECT_EQ(Slurp(Native("log")), "first\nabc\n\r\n\xFE\xFF\x4E\x0A\n");
}

TEST_F(HostFileTest, ACopyReplacesItsTargetButNeverItsSource) {
  for (const size_t size : {0, 1, 511, 512, 1024, 1300}) {
    // The pattern repeats every 251 bytes, so the byte at 512 is 10 and not 0. A block copied
    // twice or to the wrong place would therefore show.
    std::string content;
    while (content.size() < size) content += static_cast<char>(content.size() % 251);
    const UniqueFile source = Open(Write("source", content));
    // The source is left at its end, so the copy has to go back to the start by itself.
    SeekHostFile(source, static_cast<uint32_t>(size));
    // The target already holds 700 bytes; after a shorter copy none of them may be left behind the
    // new content.
    EXPECT_TRUE(CopyFileContents(source, Open(Write("target", std::string(700, 'x')))));
    EXPECT_EQ(Slurp(Native("target")), content);

    // "./source" is another spelling of the same file. The copy has to be refused before the
    // target is emptied, or the source would be lost.
    EXPECT_FALSE(CopyFileContents(source, Open(At("./source"))) || CopyFileContents(source, {}));
    EXPECT_EQ(Slurp(Native("source")), content);
  }
}

TEST_F(HostFileTest, AFileIsKnownByItsExtensionOrByItsHeader) {
  // For the accepted kinds 0 to 3.
  const std::tuple<CHostPath, bool, std::string> cases[] = {
      {At("a.PDF"), false, "YNYN"},
      {At("a.fdf"), false, "NYYN"},
      {At("pdf"), false, "NNNN"},
      {Write("b.fdf", "junk %PDF-1.7"), true, "YNYN"},
      {Write("b.pdf", "%FDF-1.2"), true, "NYYN"},
      {Write("late.pdf", std::string(1020, ' ') + "%PDF-1.7"), true, "NNNN"},
      {Write("empty.pdf"), true, "NNNN"},
      {At("missing.pdf"), true, "NNNN"},
  };
  // When the content is checked, the header outweighs the extension: "b.fdf" with a PDF header is
  // answered like "a.PDF". A header that begins only at byte 1020 is too late, and an empty or
  // missing file is accepted by no kind.
  for (const auto& [path, checkContent, expected] : cases) {
    std::string answers;
    // Each kind adds one letter, so "YNYN" means accepted by 0 and 2.
    for (uint32_t kind = 0; kind < 4; ++kind) {
      answers += IsPdfOrFdfFile(path, checkContent, AcceptedFiles{kind}) ? 'Y' : 'N';
    }
    EXPECT_EQ(answers, expected) << path.CString();
  }
}

TEST_F(HostFileTest, LinesAreReadAcrossBuffersAndNeverInHalf) {
  const std::string longLine(5000, 'x');
  const UniqueFile file = Open(Write("lines", "\n\r\nfirst\r\n" + longLine + "\nlast"));
  const EncodedTextString::Owner line = EncodedTextString::New("old", TextTag::kPdf);
  // Joins the position where the next read should start with the text that was found.
  const auto read = [&](uint32_t position) {
    const int32_t next = ReadTextLine(file.get(), line.get(), position);
    return std::to_string(next) + " " + line->bytes;
  };
  // Empty lines are skipped first. "first" ends at the \r at position 8, so 9 is returned, and the
  // \n still waiting there is skipped by the next read as another empty line.
  EXPECT_EQ(read(0), "9 first");
  EXPECT_EQ(read(9), "5011 " + longLine);
  EXPECT_EQ(read(5011), "5015 last");
  // At the end the answer is -1 and the text of the line before is cleared.
  EXPECT_EQ(read(5015), "-1 ");
  EXPECT_EQ(line->tag, TextTag::kHost);
  // Line ends alone make no line, so the result is the same as at the end.
  EXPECT_EQ(ReadTextLine(Open(Write("ends", "\r\n\n")).get(), line.get(), 0), -1);

  // The second read fails while the long line is being collected; the part already read must not
  // be handed out.
  Gate().FailCall("files.Read", 2);
  EXPECT_EQ(read(9), "-1 ");
  Gate().FailCall("files.Seek");
  EXPECT_EQ(read(0), "-1 ");
}

TEST_F(HostFileTest, APathIsUnicodeWhereItsFileSystemAllows) {
  const EncodedTextString::Owner text = EncodedTextString::New(nullptr, TextTag::kPdf);
  PathToText(At("報").Path(), nullptr, text.get());
  EXPECT_EQ(EncodedTextString::LastChar(text.get()), U'報');

  // Without Unicode support even the text of "é" comes in the host's encoding, and its tag has to
  // say so.
  FileSystems().standard->supportsUnicode = false;
  PathToText(At("é").Path(), nullptr, text.get());
  EXPECT_EQ(text->tag, TextTag::kHost);
  EXPECT_EQ(text->bytes, At("é").CString());
}

class FolderTest : public FilesTest {
 protected:
  FolderTest() {
    // Write also makes the folders "b" and "b/c"; "empty" holds no file and so has to be made
    // separately.
    for (const char* name : {"a", "b/c/d", "b/stop", "b/x", "z"}) Write(name);
    std::filesystem::create_directory(Native("empty"));
  }

  // The result, behind the names. It is 7 at the item "stop".
  std::string Walk(const char* folder, bool recurse) {
    // The lambda captures nothing, so it can serve as a plain callback; the string travels through
    // the untyped pointer.
    const auto note = [](QSFileSystem, QSPath item, const FolderIterNode&, void* names) -> int16_t {
      *static_cast<std::string*>(names) += item->native.filename().string() + " ";
      return item->native.filename() == "stop" ? 7 : 0;
    };
    std::string names;
    FolderIterNode node;
    const int result = ForEachItemInFolder(node, nullptr, At(folder).Path(), note, &names, recurse);
    return names + std::to_string(result);
  }
};

TEST_F(FolderTest, ACallbackSeesEveryItemUntilItStopsTheWalk) {
  EXPECT_EQ(Walk("", false), "a b empty z 0");
  // The 7 from "stop" ends the whole walk and not just folder "b", so "x", "empty" and "z" are not
  // seen.
  EXPECT_EQ(Walk("", true), "a b c d stop 7");
  EXPECT_EQ(Walk("empty", true), "0");
  // A missing folder looks just like an empty one and raises nothing.
  EXPECT_EQ(Walk("missing", true), "0");

  // An error while stepping must be raised, or it would pass for the end of the folder.
  Gate().FailCall("folders.Next", 2);
  EXPECT_TRUE(RaisedBy([&] { Walk("", true); }));
}

TEST_F(FolderTest, SteppingGoesDepthFirstAndStaysAtTheEnd) {
  const CHostPath root = At("");
  FolderIterNode node;
  std::string names;
  // Beginning already stands on the first item, so the body runs before the first step.
  for (bool more = BeginFolderIteration(node, nullptr, root.Path()); more;
       more = NextFolderItem(node)) {
    EXPECT_NE(CurrentIsFile(node), CurrentIsFolder(node));
    names += CHostPath(CurrentFileSystem(node), CurrentItemPath(node)).BaseName();
    names += CurrentIsFolder(node) ? "/ " : " ";
  }
  EXPECT_EQ(names, "a b/ c/ d stop x empty/ z ");
  // Stepping again after the end keeps answering false, and the node then stands on no file.
  EXPECT_FALSE(NextFolderItem(node) || CurrentIsFile(node));
}

class PDDocTest : public FilesTest {
 protected:
  // Replaces opening and saving by lookups in `images`, keyed by path. Both functions hold `this`,
  // so they may be used only while the fixture lives.
  PDDocTest() {
    standin::DocumentFiles::Get().open = [this](const std::filesystem::path& file) {
      if (!images.contains(file)) throw standin::HostError(kHostErrFile | kFileErrNotFound);
      return standin::OpenImage(images[file]);
    };
    standin::DocumentFiles::Get().save = [this](standin::Document& document, const auto& file) {
      images[file] = standin::SaveImage(document);
    };
  }

  // Opens a fresh document from the stored image, so it shows what was saved and not what an open
  // document holds in memory.
  std::string StoredTitle(const char* name) const {
    CPDDoc stored;
    stored.Open(At(name), nullptr, false);
    const HeapPtr<char> title = stored.Title();
    stored.Release();
    return title ? title.get() : "(none)";
  }

  std::map<std::filesystem::path, standin::DocumentImage> images;
};

TEST_F(PDDocTest, ADocumentIsSavedWhereItWasToldAndNowhereElse) {
  CPDDoc document;
  EXPECT_TRUE(RaisedBy([&] { document.Open(At("a.pdf"), nullptr, true); }));
  // The failed open leaves the object usable for a new document.
  ASSERT_TRUE(document.Create(2, 595, 842));
  // A new document has no file yet, so a plain save has nowhere to go.
  EXPECT_EQ(document.Save(0), kFileErrNotFound);
  EXPECT_EQ(document.SaveTo(At("a.pdf"), 0), kFileOk);
  EXPECT_EQ(document.Flags(), kDocumentHasFile);

  EXPECT_TRUE(document.SetInfo("Title", TextFromUtf8("May").get()));
  // Saving a copy doesn't move the document: the later plain save still goes to "a.pdf", and
  // "copy.pdf" keeps the title "May".
  EXPECT_EQ(document.SaveTo(At("copy.pdf"), kSaveCopy), kFileOk);
  EXPECT_EQ(document.SaveTo(CHostPath(), 0), kFileErrNotFound);
  EXPECT_EQ(StoredTitle("a.pdf"), "(none)");

  // The length limits the text, so only "June" is stored.
  EXPECT_TRUE(document.SetInfo("Title", "June and July", 4));
  EXPECT_EQ(document.Save(0), kFileOk);
  EXPECT_EQ(StoredTitle("a.pdf"), "June");
  EXPECT_EQ(StoredTitle("copy.pdf"), "May");
  document.Release();
  // Releasing twice must do no harm; the second call finds no document.
  document.Release();
}

TEST_F(PDDocTest, EditsReachTheObjectsAndOnlyTwoOperationsHideAHostError) {
  const auto sample = standin::NewSampleDocument("Figures");
  const CPDDoc document(sample.get());
  ViewDoc view = nullptr;
  EXPECT_EQ(*document.View(&view), sample->View());
  EXPECT_EQ(document.PageCount(), 1);
  document.SetFlags(kDocumentNeedsFullSave);
  EXPECT_EQ(sample->flags, kDocumentNeedsFullSave);
  EXPECT_EQ(document.RequestPermission(kObjectDocument, 8, nullptr), Permission::kGranted);

  // The page's dictionary is read directly, so the checks don't depend on the class under test.
  NoxObjRec& page = *standin::PagesOf(*document.Objects()).front().dict;
  // Coordinates are fixed-point and are stored as real numbers. The half given last comes back at
  // index 1, since the stored array has the bottom before the right edge.
  EXPECT_TRUE(document.SetCropBox(0, {kFixedOne, 9 * kFixedOne, 5 * kFixedOne, kFixedOne / 2}));
  EXPECT_EQ(page.Get("CropBox").As<NoxObjRec::Array>().at(1)->Number(), 0.5);
  EXPECT_TRUE(document.SetRotation(0, 90));
  // 45 is not a quarter turn, and the document has just page 0. Neither call may disturb the 90
  // set before.
  EXPECT_FALSE(document.SetRotation(0, 45) || document.SetRotation(1, 180));
  EXPECT_EQ(page.Get("Rotate").Number(), 90);

  // Any value will do here, since only its removal is checked.
  page.Put("Thumb", true);
  sample->Objects().Root().Put("Outlines", true);
  EXPECT_TRUE(document.RemoveNavigation());
  EXPECT_TRUE(page.Get("Thumb").IsNull() && sample->Objects().Root().Get("Outlines").IsNull());
  // Removing the navigation answers false both for a host error and for an object without a
  // document.
  Gate().FailCall("editing.RemoveBookmarks");
  EXPECT_FALSE(document.RemoveNavigation() || CPDDoc().RemoveNavigation());

  // The second host call fails, which gives no title at all rather than part of one. The next
  // attempt succeeds.
  Gate().FailCall("editing.GetText", 2);
  EXPECT_FALSE(document.Title());
  EXPECT_STREQ(document.Title().get(), "Figures");
  EXPECT_TRUE(document.SetInfo("Title", nullptr));
  EXPECT_FALSE(document.Title());
  // Here the error is passed on to the caller.
  EXPECT_TRUE(RaisedBy([] { CPDDoc().PageCount(); }));
}

}  // namespace
}  // namespace veltr

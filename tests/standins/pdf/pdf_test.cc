/*
 * Takes PDF files through opening, changing and saving, and judges the result by rendered pages,
 * extracted text and the bytes on disk. The inputs derive from one awkward file, used as it is,
 * reworked by shell commands or altered in its bytes, or from a sample document built in memory.
 * The fixture gives every test a host and a fresh folder. Where a saved file is opened again, its
 * content can be held against that of the document it came from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "standins/host/documents/sample.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/documents/xmp_packet.h"
#include "standins/host/host.h"
#include "standins/pdf/pdf_file.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_folder.h"

namespace standin::pdf {
namespace {

namespace fs = std::filesystem;
using test::Picture;
using test::Render;
using test::Slurp;
using test::Spit;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Replaces the first occurrence only. The text has to contain old: otherwise find returns npos and
// replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& old, const std::string& with) {
  return text.replace(text.find(old), old.size(), with);
}

// Gives the file's Info dictionary, object 4, a new version.
std::string WithUpdate(const std::string& file) {
  const std::string previous = std::to_string(file.rfind("xref\n0 "));
  const std::string offset = std::to_string(file.size());
  const std::string updated = file + "4 0 obj\n<< /Title (Renamed) >>\nendobj\n";
  // An entry of the table has a ten-digit offset, so for a file of 4321 bytes it is padded to
  // 0000004321. The new object starts where the old file ended, and the new table where updated
  // ends.
  return updated + "xref\n4 1\n" + std::string(10 - offset.size(), '0') + offset +
         " 00000 n \ntrailer\n<< /Size 19 /Root 1 0 R /Info 4 0 R /Prev " + previous +
         " >>\nstartxref\n" + std::to_string(updated.size()) + "\n%%EOF\n";
}

class PdfTest : public testing::Test {
 protected:
  PdfTest() { Spit(plain, test::AwkwardPdf()); }

  // Makes `in` with a line of the shell.
  void Make(const std::string& line) {
    ASSERT_EQ(test::Shell(folder.Path(), line).status, 0) << line;
  }

  std::ptrdiff_t FilesInFolder() const {
    return std::distance(fs::directory_iterator(folder.Path()), {});
  }

  // Members are built in this order: the host needs its home, and the three paths need the folder.
  test::TempFolder home;
  Host host{home.Path()};
  test::TempFolder folder;
  const fs::path plain = folder / "plain.pdf";
  const fs::path in = folder / "in.pdf";
  const fs::path out = folder / "out.pdf";
};

TEST_F(PdfTest, EveryFormOfASoundFileComesBackTheSame) {
  Spit(folder / "updated.pdf", WithUpdate(Slurp(plain)));
  const std::vector<Picture> pages = Render(plain);
  ASSERT_EQ(pages.size(), 8);

  // The mail header moves every object by 14 bytes while the offsets still count from the PDF
  // header, and a Size of 21 claims two objects more than the file's own 19.
  for (const char* recipe : {
           "cp plain.pdf in.pdf",
           "cp updated.pdf in.pdf",
           "qpdf --object-streams=generate plain.pdf in.pdf",
           "qpdf --linearize --object-streams=generate plain.pdf in.pdf",
           "qpdf --qdf plain.pdf in.pdf",
           "qpdf --add-attachment updated.pdf -- plain.pdf in.pdf",
           "(echo 'A mail header'; cat plain.pdf) >in.pdf",
           "sed 's,/Size 19,/Size 21,' plain.pdf >in.pdf",
       }) {
    SCOPED_TRACE(recipe);
    Make(recipe);
    const UniqueDocument document = Open(in);
    EXPECT_THAT(ReadXmpPacket(*document).value_or(""), HasSubstr("Hush xmp"));
    Save(*document, out);

    EXPECT_TRUE(test::IsSoundPdf(out));
    EXPECT_TRUE(Render(out) == pages);
    const UniqueDocument again = Open(out);
    for (const Document* each : {document.get(), again.get()})
      each->Objects().trailer->Remove("ID");
    EXPECT_EQ(AllContent(again->Objects()), AllContent(document->Objects()));
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992. The number,
    // like the escaped name and the signed ones, has to come back as it was written.
    EXPECT_THAT(Slurp(out), HasSubstr("/Odd#20name#23 [ -.5 +1.250 9007199254740993 true null () "
                                      "<00ff0d> (a\\(\\\\) null ]"));
  }
}

TEST_F(PdfTest, NothingOfAnEarlierRevisionOrOutOfReachIsWritten) {
  Spit(in, WithUpdate(Slurp(plain)));
  const UniqueDocument document = Open(in);
  WriteXmpPacket(*document, "<new/>");
  Save(*document, out);
  EXPECT_THAT(Slurp(out), HasSubstr("Renamed"));
  EXPECT_THAT(Slurp(out), Not(HasSubstr("Hush author")));
  EXPECT_THAT(Slurp(out), Not(HasSubstr("Hush xmp")));
}

TEST_F(PdfTest, RefusesWhatItCouldOnlyGuessAt) {
  const std::string sound = Slurp(plain);
  // Replacements of the same length keep the offsets true, so that only the intended damage is
  // met. The three line breaks shift the objects behind them instead, and so make the table wrong.
  // Encrypt is longer too, but it stands in the trailer, behind the table.
  const std::pair<std::string, const char*> cases[] = {
      {"", "is empty"},
      {"Dear Sir", "is not a PDF file"},
      {sound.substr(0, sound.size() / 2), "is damaged"},
      {Replaced(sound, "1 0 obj", "\n\n\n1 0 obj"), "is damaged"},
      {Replaced(sound, "/Length 38", "/Length 30"), "is damaged"},
      {Replaced(sound, "(Hush value) >>", "(Hush value) ]]"), "is damaged"},
      {Replaced(sound, "/Kids [11", "/Kids [ 2"), "is damaged"},
      {Replaced(sound, "/Root 1", "/Root 8"), "is damaged"},
      {Replaced(sound, "/Info 4", "/Encrypt 4"), "security handler that is not installed"},
  };
  for (const auto& [bytes, message] : cases) {
    Spit(in, bytes);
    EXPECT_THAT([&] { Open(in); }, ThrowsMessage<HostError>(HasSubstr(message))) << bytes.size();
  }
  for (const std::string password : {"secret", "''"}) {
    Make("qpdf --encrypt " + password + " owner 256 -- plain.pdf in.pdf");
    EXPECT_THAT([&] { Open(in); }, ThrowsMessage<HostError>(HasSubstr("by a password")));
  }
  EXPECT_THAT([&] { Open(out); }, ThrowsMessage<HostError>(HasSubstr("No such file")));
  EXPECT_THAT([&] { Open(folder.Path()); }, ThrowsMessage<HostError>(HasSubstr("not a regular")));
}

TEST_F(PdfTest, SavingOverItselfKeepsTheModeTheLinkAndTheOpenDocument) {
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(plain, mode);
  fs::create_symlink(plain, in);
  const UniqueDocument document = Open(in);
  // Taken before the save and compared after it, as the open document has to go on giving the same
  // content once its file has been replaced.
  const std::vector<std::string> content = AllContent(document->Objects());

  Save(*document, in);
  EXPECT_TRUE(fs::is_symlink(in));
  // Guards against a save that wrote nothing, which would pass the other checks.
  EXPECT_NE(Slurp(plain), test::AwkwardPdf());
  EXPECT_EQ(fs::status(plain).permissions(), mode);
  EXPECT_EQ(AllContent(document->Objects()), content);
  EXPECT_EQ(FilesInFolder(), 2);
}

TEST_F(PdfTest, AFailedSaveLeavesTheTargetAlone) {
  const UniqueDocument document = Open(plain);
  EXPECT_THROW(Save(*document, folder / "missing" / "out.pdf"), HostError);
  EXPECT_THROW(Save(*document, home.Path()), HostError);

  // Another program writes into the file that the streams are still to be read from.
  Spit(out, "precious");
  // Adds one line break to the file that the document was opened from. Its objects stay intact,
  // yet the save has to refuse.
  Make("echo >>plain.pdf");
  EXPECT_THAT([&] { Save(*document, out); }, ThrowsMessage<HostError>(HasSubstr("has changed")));
  EXPECT_EQ(Slurp(out), "precious");
  EXPECT_EQ(FilesInFolder(), 2);
}

// Around the pixels that differ, in shares of the page from its top left.
struct Area {
  // Starts inside out, with left beyond right, so the first differing pixel sets all four sides,
  // and equal pictures leave left greater than right.
  double left = 1, top = 1, right = 0, bottom = 0;
};

Area Difference(const Picture& before, const Picture& after) {
  Area area;
  for (int i = 0; i < before.width * before.height; ++i) {
    if (before.pixels[i] == after.pixels.at(i)) continue;
    const int row = i / before.width;
    // Takes the centre of the pixel: with a width of 100, index 250 is column 50 of row 2 and
    // gives x = 0.505.
    const double x = (i % before.width + 0.5) / before.width;
    const double y = (row + 0.5) / before.height;
    area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x),
            std::max(area.bottom, y)};
  }
  return area;
}

TEST_F(PdfTest, MarkingsLandInTheirPlaceOnEveryPage) {
  struct Case {
    MarkingKind kind;
    Marking marking;
    bool (*isInPlace)(Area);
  };
  // The limits are shares of the page, so they do not depend on its size. A centred marking has
  // left + right near 1, as 0.3 and 0.7 do. The 300 letters with a huge size and a colour that is
  // no hex number must still fit between the margins.
  const Case cases[] = {
      {MarkingKind::kHeader,
       {"Confidential", kMarkingCenter, "Helvetica", 10, "C62828"},
       [](Area a) { return a.bottom < 0.15 && std::abs(a.left + a.right - 1) < 0.04; }},
      {MarkingKind::kHeader,
       {std::string(300, 'W'), kMarkingCenter, "", 0xFFFFFFFF, "oops"},
       [](Area a) { return a.bottom < 0.15 && a.left > 0.02 && a.right < 0.98; }},
      {MarkingKind::kFooter,
       {"(Left)", kMarkingLeft, "Courier New", 10, ""},
       [](Area a) { return a.top > 0.85 && a.left > 0.02 && a.left < 0.1 && a.right < 0.5; }},
      {MarkingKind::kFooter,
       {"Right", kMarkingRight, "Times", 10, ""},
       [](Area a) { return a.top > 0.85 && a.left > 0.5 && a.right > 0.9 && a.right < 0.98; }},
      {MarkingKind::kWatermark,
       {"Confidential", kMarkingDiagonal, "Helvetica", 500, "9E9E9E"},
       [](Area a) {
         return a.left > 0.05 && a.top > 0.05 && a.right - a.left > 0.3 && a.bottom - a.top > 0.3 &&
                std::abs(a.left + a.right - 1) < 0.08 && std::abs(a.top + a.bottom - 1) < 0.08;
       }},
  };
  const std::vector<Picture> before = Render(plain);
  Make("qpdf plain.pdf in.pdf");  // Compresses the content, which the host has to look into.
  for (const Case& each : cases) {
    const UniqueDocument document = Open(in);
    ShowMarking(*document, each.kind, each.marking);
    Save(*document, out);
    EXPECT_TRUE(test::IsSoundPdf(out));

    const std::vector<Picture> after = Render(out);
    ASSERT_EQ(after.size(), before.size());
    for (size_t page = 0; page < after.size(); ++page) {
      const Area area = Difference(before[page], after[page]);
      EXPECT_TRUE(area.left < area.right && each.isInPlace(area))
          << each.marking.text << " on page " << page + 1 << ": " << area.left << " " << area.top
          << " " << area.right << " " << area.bottom;
    }
  }
}

TEST_F(PdfTest, MarkingsComeOffOneByOneInLaterRuns) {
  const std::pair<MarkingKind, const char*> markings[] = {{MarkingKind::kHeader, "Above"},
                                                          {MarkingKind::kWatermark, "Across"},
                                                          {MarkingKind::kFooter, "Below"}};
  // Opens and saves for every change, so a marking has to be recognized from the file and not from
  // what an earlier document remembers.
  const auto edit = [&](const auto& change) {
    const UniqueDocument document = Open(out);
    change(*document);
    Save(*document, out);
  };
  fs::copy(plain, out);
  std::vector<std::vector<Picture>> stages;
  for (const auto& marking : markings) {
    stages.push_back(Render(out));
    // The second marking of a kind has to take the place of the first, so the text Replaced is
    // gone by the end.
    edit([&](Document& document) { ShowMarking(document, marking.first, {"Replaced"}); });
    edit([&](Document& document) { ShowMarking(document, marking.first, {marking.second}); });
    EXPECT_THAT(test::TextOf(out), HasSubstr(marking.second));
  }
  EXPECT_THAT(test::TextOf(out), Not(HasSubstr("Replaced")));

  // stages[i] was rendered before marking i was added. With three left, marking 2 is removed and
  // the pages have to match stages[2], and so on back to the plain file.
  for (; !stages.empty(); stages.pop_back()) {
    edit([&](Document& document) { RemoveMarking(document, markings[stages.size() - 1].first); });
    EXPECT_TRUE(Render(out) == stages.back());
  }
  EXPECT_THAT(Slurp(out), Not(HasSubstr("Morvane")));
}

TEST_F(PdfTest, OtherReadersInflateWhatTheHostDeflates) {
  const UniqueDocument document = NewSampleDocument();
  NoxObjRec& page = *document->Objects().Root().Get("Pages").Get("Kids").As<NoxObjRec::Array>()[0];
  NoxObjRec& content = page.Get("Contents");
  // Spaces between operators mean nothing to a content stream but push it past 65,535 bytes, the
  // most that one stored deflate block can hold. The content is read before Filter is set, while
  // entry and data still agree.
  const std::string padded = std::string(70'000, ' ') + ReadContent(content);
  content.Put("Filter", NoxObjRec::Name{"FlateDecode"});
  content.As<NoxObjRec::Stream>().data = DataInMemory(Encode(content, padded));
  Save(*document, out);
  EXPECT_TRUE(test::IsSoundPdf(out));
  EXPECT_THAT(test::TextOf(out), HasSubstr("Revenue"));
}

}  // namespace
}  // namespace standin::pdf

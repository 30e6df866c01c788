/*
 * Checks which file name a document goes by, and what remains of a path's text when a step fails.
 * Both tests run in the simulated host of the shared fixture, whose gate can make a chosen call
 * fail.
 */
#include "base/document_name.h"

#include "host/atoms.h"
#include "standins/host/documents/sample.h"
#include "tests/support/host_test.h"

namespace veltr::VELTRUtils {
namespace {

using DocumentNameTest = test::HostTest;

TEST_F(DocumentNameTest, ADocumentIsNamedByItsFileOrThatOfItsCover) {
  const auto document = standin::NewSampleDocument();
  EXPECT_EQ(GetDocumentFileName(nullptr), "MySamplePDF.pdf");
  EXPECT_EQ(GetDocumentFileName(document->View()), "MySamplePDF.pdf");
  document->file = home / u8"報告.pdf";

  auto cover = standin::NewSampleDocument();
  cover->file = home / "Portfolio.pdf";
  document->related = cover.get();
  EXPECT_EQ(GetDocumentFileName(document->View()), "Portfolio.pdf");
  cover.reset();

  // Fails the first host call, then the second and so on, until a run meets no failure and gives
  // the file's own name. The cover is closed by now, so `related` must no longer decide the name.
  for (uint64_t nth = 1;; ++nth) {
    Gate().FailCall(nth);
    const std::string name = GetDocumentFileName(document->View());
    EXPECT_EQ(name, Gate().HasFailed() ? "MySamplePDF.pdf" : "報告.pdf");
    if (!Gate().HasFailed()) break;
  }
}

TEST_F(DocumentNameTest, TheTextOfAPathIsEmptyAfterAnyFailure) {
  EXPECT_EQ(GetFileSysText(u"May.pdf", AtomOf(kPathAsUnicode)), "May.pdf");
  EXPECT_EQ(GetFileSysText("May.pdf", AtomOf("Unknown")), "");
  EXPECT_EQ(GetFileSysText("May.pdf", kNullAtom), "");
}

}  // namespace
}  // namespace veltr::VELTRUtils

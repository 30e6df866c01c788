/*
 * Sweeps faults over labelling a PDF on disk in place: each attempt rewrites the plain file,
 * labels it and saves over it, and the check then either collects the bytes or demands the
 * untouched original. At the end the reader opens each collected result.
 */
#include <filesystem>

#include "standins/pdf/pdf_file.h"
#include "tests/end_to_end/fault_sweep.h"

namespace standin {
namespace {

class FileFaultSweep : public test::FaultSweepTest {};
RUN_IN_EVERY_MODE(FileFaultSweep);

TEST_P(FileFaultSweep, AFileThatIsLabelledInPlaceEndsUpProtectedOrUntouched) {
  const test::TempFolder folder;
  const std::filesystem::path file = folder / "document.pdf";
  pdf::Save(*NewSampleDocument("Hush title", "Hush text"), file);
  const std::string original = test::Slurp(file);
  std::vector<std::string> results;

  const auto label = [&] {
    test::Spit(file, original);
    const UniqueDocument document = pdf::Open(file);
    if (!Apply(*document, kSecretLabelId)) return false;
    pdf::Save(*document, file);
    return true;
  };
  const auto check = [&](bool succeeded) {
    // The folder holds document.pdf and nothing else, so a temporary file left behind by a save,
    // failed or not, would raise the count to 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    if (succeeded) {
      results.push_back(test::Slurp(file));
    } else {
      EXPECT_EQ(test::Slurp(file), original);
    }
  };
  Sweep({kOwner, label, check});

  StartAs(kReader);
  for (const std::string& result : results) {
    EXPECT_EQ(result.find("Hush"), std::string::npos);
    test::Spit(file, result);
    const UniqueDocument document = pdf::Open(file);
    EXPECT_THAT(AllContent(document->Objects()), testing::Contains("Hush title"));
    EXPECT_EQ(LabelName(*document), "Secret");
  }
}

}  // namespace
}  // namespace standin

/*
 * Runs the plug-in for one user after another in the same home folder. StartAs ends the previous
 * run first, and opened documents are held until Stop.
 */
#include "tests/support/end_to_end.h"

#include <utility>

#include "standins/host/error.h"

namespace test {

void PrintTo(Mode mode, std::ostream* out) {
  *out << (mode == Mode::kSandboxed ? "Sandboxed" : "InProcess");
}

void EndToEndTest::StartAs(const std::string& user, const std::function<void()>& prepare) {
  StartAs(user, GetParam(), prepare);
}

void EndToEndTest::StartAs(const std::string& user, Mode mode,
                           const std::function<void()>& prepare) {
  Stop();
  run_.emplace(home.Path(), user, mode, prepare);
}

void EndToEndTest::Stop() {
  if (!run_) return;
  // Documents are closed while the plug-in still runs. Any text that its Stop returns then fails
  // the test.
  documents_.clear();
  EXPECT_EQ(run_->Stop(), "");
  run_.reset();
}

standin::Document& EndToEndTest::Hold(standin::UniqueDocument document) {
  return *documents_.emplace_back(std::move(document));
}

standin::Document* EndToEndTest::TryOpen(const standin::DocumentImage& image) {
  try {
    return &Hold(standin::OpenImage(image));
  } catch (const standin::HostError&) {
    return nullptr;
  }
}

}  // namespace test

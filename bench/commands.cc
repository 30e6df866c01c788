// The `morvane` command against qpdf, on a file with one large attachment.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/experiment.h"
#include "bench/peak_memory.h"
#include "standins/tenant/default_tenant.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/temp_folder.h"

namespace bench {
namespace {

// A line of the shell that writes out.pdf, and one that succeeds when that file is right.
struct Command {
  std::string line;
  std::string check;
};

// The quotes keep a program path with spaces in one piece. The home is relative, so it lies in the
// folder where the command runs.
std::string Morvane(const std::string& arguments) {
  return "'" + ProgramBesideOurs("morvane").string() + "' --home home --user " + standin::kOwner +
         " " + arguments;
}

std::string Unlabelling(const std::string& file, const std::string& out) {
  return "unlabel " + file + " -o " + out + " --justification Published";
}

// A pipeline ends with the status of its last command, so cmp decides. If qpdf fails and writes
// nothing, cmp finds the output too short and fails as well. The argument may carry options before
// the name, as QpdfEncrypt's password does.
std::string HasAttachment(const std::string& file) {
  return "qpdf --show-attachment=large " + file + " | cmp - large";
}

// The check looks for the license first, since an unprotected copy would hold the right attachment
// too. It then unlabels out.pdf in place and compares what is inside.
Command Label(const std::string& options) {
  return {Morvane(options + " label plain.pdf Secret -o out.pdf"),
          "grep -q PublishingLicense out.pdf && " + Morvane(Unlabelling("out.pdf", "out.pdf")) +
              " && " + HasAttachment("out.pdf")};
}

Command Unlabel(const std::string& options) {
  return {Morvane(options + " " + Unlabelling("secret.pdf", "out.pdf")), HasAttachment("out.pdf")};
}

// Preserving the stream data keeps qpdf from recompressing it, so that the time goes into
// encryption and copying. The user password is u, the owner password o, and the key has 256 bits.
Command QpdfEncrypt() {
  return {"qpdf --stream-data=preserve --encrypt u o 256 -- plain.pdf out.pdf",
          HasAttachment("--password=u out.pdf")};
}

Command QpdfDecrypt() {
  return {"qpdf --stream-data=preserve --password=u --decrypt encrypted.pdf out.pdf",
          HasAttachment("out.pdf")};
}

// The references count on the order of the objects: the name "large" leads to the fourth, whose
// /EF leads to the fifth, the content itself.
std::string PdfWithAttachment(const std::string& content) {
  return test::AssemblePdf({
      "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles << /Names [(large) 4 0 R] >> >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << >> >>",
      "<< /Type /Filespec /F (large) /EF << /F 5 0 R >> >>",
      test::StreamObject(content, "/Type /EmbeddedFile"),
  });
}

struct Cost {
  double seconds = 0;
  double peakBytes = 0;
};

// The folder in which the commands run, with the files that they read.
class Workshop {
 public:
  // Built on first use and then shared by all trials, so the large files are made only once. If
  // the constructor throws, the next call tries again.
  static const Workshop& Get() {
    static const Workshop workshop;
    return workshop;
  }

  Cost Measure(const Command& command) const {
    sync();  // No command is to wait for the disk on another's account.
    Cost cost;
    // The clock runs inside the watched span, so the watcher's own load falls on morvane and qpdf
    // alike.
    cost.peakBytes = static_cast<double>(
        PeakMemoryOf([&] { cost.seconds = SecondsOf([&] { Run(command.line); }); }));
    // The check is outside both measurements. Removing out.pdf keeps a later command from passing
    // on an old result.
    Run(command.check + " && rm out.pdf");
    return cost;
  }

 private:
  Workshop() {
    test::Spit(folder_ / "large", LargeContent());
    test::Spit(folder_ / "plain.pdf", PdfWithAttachment(LargeContent()));
    // The inputs for unlabelling and decrypting come from the very commands that are measured, and
    // both need plain.pdf to be there already.
    Run(Label("").line + " && mv out.pdf secret.pdf");
    Run(QpdfEncrypt().line + " && mv out.pdf encrypted.pdf");
  }

  void Run(const std::string& line) const {
    const test::Outcome outcome = test::Shell(folder_.Path(), line);
    if (outcome.status != 0) throw std::runtime_error(line + " has failed: " + outcome.err);
  }

  test::TempFolder folder_;
};

// Makes a command of `morvane` with the given options.
using MorvaneCommand = Command (*)(const std::string& options);

class CommandTrial : public Trial {
 public:
  CommandTrial(MorvaneCommand work, Command baseline)
      : work_(work), baseline_(std::move(baseline)) {}

  Readings Work() override {
    const Cost inProcess = workshop_.Measure(work_(""));
    const Cost sandboxed = workshop_.Measure(work_("--sandbox"));
    // The order must match the figures in CommandExperiment, since readings and figures are paired
    // by index.
    return {inProcess.seconds, sandboxed.seconds, inProcess.peakBytes, sandboxed.peakBytes};
  }

  Readings Baseline() override {
    const double seconds = workshop_.Measure(baseline_).seconds;
    const auto attachmentSize = static_cast<double>(LargeContent().size());
    // Both times share one qpdf run. Memory is compared with the attachment instead: a target of
    // 2.4 allows 2.4 times 256 MiB, about 614 MiB.
    return {seconds, seconds, attachmentSize, attachmentSize};
  }

 private:
  // Fetched while the trial is prepared, so making the files is not part of a measurement.
  const Workshop& workshop_ = Workshop::Get();
  const MorvaneCommand work_;
  const Command baseline_;
};

Experiment CommandExperiment(const std::string& name, MorvaneCommand work,
                             const std::string& baselineName, const Command& baseline) {
  return {.name = "morvane " + name,
          .repetitions = 3,
          .prepare = Prepare<CommandTrial>(work, baseline),
          .figures = {{"morvane " + name, baselineName, kMilliseconds, 0.8},
                      {"morvane --sandbox " + name, baselineName, kMilliseconds, 1},
                      {"peak memory, " + name, "the attachment", kMebibytes, 2.4},
                      {"peak memory, --sandbox " + name, "the attachment", kMebibytes, 2.4}}};
}

}  // namespace

std::vector<Experiment> CommandExperiments() {
  return {CommandExperiment("label", Label, "qpdf --encrypt", QpdfEncrypt()),
          CommandExperiment("unlabel", Unlabel, "qpdf --decrypt", QpdfDecrypt())};
}

}  // namespace bench

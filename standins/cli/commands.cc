/*
 * Runs one parsed command against the plug-in's label service and returns the text to print. The
 * commands that look something up fill a report struct and pass it to the AsJson or AsText
 * overload for its type. The commands that change a file open it, change the label on the open
 * document and save to `arguments.out` as their last step, so a label change that throws never
 * reaches the save.
 */
#include "standins/cli/commands.h"

#include <stdexcept>

#include "standins/cli/label_service.h"
#include "standins/cli/reports.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/documents/pages.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/values/charsets.h"
#include "standins/pdf/pdf_file.h"

namespace standin::cli {
namespace {

// The words appear in both report formats, as JSON keys and in the "You may:" row, where they keep
// this order.
constexpr std::pair<const char*, uint32_t> kActions[] = {
    {"view", kOperationOpen}, {"print", kOperationPrint},   {"copy", kOperationCopy},
    {"edit", kOperationEdit}, {"secure", kOperationSecure},
};

// When the plug-in asked for an e-mail address and got none, that is the likelier cause than the
// host's own message, so kNoUser replaces it. Any other HostError goes on unchanged.
UniqueDocument Open(const std::filesystem::path& file) {
  try {
    UniqueDocument document = pdf::Open(file);
    MainLoop::Get().RunDeferred();  // The plug-in ends its progress monitor there.
    return document;
  } catch (const HostError&) {
    if (LacksUser()) throw std::runtime_error(kNoUser);
    throw;
  }
}

// A string that starts with the three mark bytes is UTF-8 already and only loses them: EF BB BF 41
// gives "A". Other strings are converted from PDF text. A missing or non-string title gives an
// empty one.
std::string TitleOf(const Document& document) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  const auto* title = document.Objects().Info().Get("Title").If<NoxObjRec::String>();
  if (!title) return {};
  return title->bytes.starts_with(kUtf8Mark) ? title->bytes.substr(kUtf8Mark.size())
                                             : ToUtf8(FromPdfText(title->bytes));
}

PolicyReport DescribePolicy(const LabelService& service) {
  return {service.Labels(), service.DefaultLabelId(), service.IsLabelRequired()};
}

FileReport DescribeFile(const LabelService& service, const std::filesystem::path& file) {
  const UniqueDocument document = Open(file);
  VerifyStreams(document->Objects());

  FileReport report;
  report.isProtected = document->security.Current().IsSet();
  report.label = service.NamesOf(*document);
  report.title = TitleOf(*document);
  report.pages = PagesOf(document->Objects()).size();
  for (const auto& [action, operation] : kActions) {
    report.may.emplace_back(action, document->security.Allows(operation));
  }
  return report;
}

void LabelFile(const LabelService& service, const Arguments& arguments) {
  const UniqueDocument document = Open(arguments.file);
  const Label label = service.Find(arguments.label);
  // Permissions given for a label that takes none are an error rather than ignored, and an expiry
  // without any grant is enough to cause it.
  if (service.TakesPermissions(label)) {
    service.SetWithPermissions(*document, label);
  } else if (arguments.permissions.grants.empty() && arguments.permissions.expiry.empty()) {
    service.Set(*document, label);
  } else {
    throw std::runtime_error("the label \"" + label.path + "\" takes no --grant or --expires");
  }
  pdf::Save(*document, arguments.out);
}

void UnlabelFile(const LabelService& service, const Arguments& arguments) {
  const UniqueDocument document = Open(arguments.file);
  service.Remove(*document);
  pdf::Save(*document, arguments.out);
}

}  // namespace

std::string RunCommand(const Arguments& arguments) {
  const LabelService service;
  // Generic, so that the type of the report picks the overload.
  const auto print = [&](const auto& report) {
    return arguments.json ? AsJson(report) : AsText(report);
  };
  switch (arguments.command) {
    case Command::kLabels: return print(DescribePolicy(service));
    case Command::kInfo: return print(DescribeFile(service, arguments.file));
    case Command::kLabel: LabelFile(service, arguments); break;
    case Command::kUnlabel: UnlabelFile(service, arguments); break;
    case Command::kSignOut: service.SignOut(); break;
  }
  return {};
}

}  // namespace standin::cli

/*
 * Asks the host's file systems for the name of a document's file or for the display text of a
 * path, and answers a fallback when the host fails. Both public functions end in TextOf, which has
 * the host write into a text object and copies that into a UTF-8 string.
 */
#include "base/document_name.h"

#include "host/frame.h"
#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/pd_model.h"

namespace veltr::VELTRUtils {
namespace {

constexpr char kUnnamedDocument[] = "MySamplePDF.pdf";

// What `getter` tells of a path; empty when there is none.
std::string TextOf(QSFileSystem fileSystem, const UniquePath& path,
                   decltype(PathOps::GetName) getter) {
  // CopyPath or Make may have yielded no path, and the getter must not be called without one.
  if (!fileSystem || !path) return {};
  const UniqueText text = NewText();
  return getter(fileSystem, path.get(), text.get()) == kFileOk ? TextToUtf8(text.get()) : "";
}

std::string NameOfFile(ViewDoc view) {
  PDDoc document = gMorvViewHFT->views.GetDocument(view);
  if (!document) return {};
  PDDoc related = gCoreToolHFT->documents.GetRelated(document, nullptr, false);
  // A related document takes the place of the view's own only when the host calls it valid.
  if (gCoreToolHFT->documents.IsValid(related)) document = related;

  QSFile file = gPDModelHFT->files.GetFile(document);
  if (!file) return {};
  const UniquePath path(gMorvSupportHFT->files.CopyPath(file));
  return TextOf(gMorvSupportHFT->files.GetFileSystem(file), path, gMorvSupportHFT->paths.GetName);
}

}  // namespace

std::string GetDocumentFileName(ViewDoc view) {
  const std::string name = view ? TryHostOr("", [&] { return NameOfFile(view); }) : "";
  // NameOfFile answers empty for a missing document, file or name, so this one test covers those
  // cases, a null view and a host error.
  return name.empty() ? kUnnamedDocument : name;
}

std::string GetFileSysText(const void* value, QSAtom selector) {
  return ContainOr("", [&] {
    QSFileSystem fileSystem = gMorvSupportHFT->fileSystems.GetDefault();
    const UniquePath path(gMorvSupportHFT->paths.Make(fileSystem, selector, value, nullptr));
    return TextOf(fileSystem, path, gMorvSupportHFT->paths.GetDisplayText);
  });
}

}  // namespace veltr::VELTRUtils

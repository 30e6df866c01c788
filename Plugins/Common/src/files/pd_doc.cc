#include "files/pd_doc.h"

#include <utility>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

const DocumentEditOps& Editing() { return gPDModelHFT->editing; }

}  // namespace

PDDoc CPDDoc::Open(const CHostPath& path, PDDoc related, bool activate) {
  return document_ = gPDModelHFT->files.Open(path.Path(), path.FileSystem(), related, activate);
}

PDDoc CPDDoc::Create(uint32_t pageCount, uint32_t width, uint32_t height) {
  return document_ = gPDModelHFT->files.Create(this, pageCount, width, height);
}

void CPDDoc::Release() {
  if (document_) gPDModelHFT->files.Release(std::exchange(document_, nullptr));
}

FileError CPDDoc::SaveTo(const CHostPath& path, uint16_t flags) const {
  // To the host, no path means the document's own file.
  if (!path.Path()) return kFileErrNotFound;
  return gCoreToolHFT->files.Save(document_, flags, path.Path(), path.FileSystem(), nullptr,
                                  nullptr);
}

FileError CPDDoc::Save(uint16_t flags) const {
  return gCoreToolHFT->files.Save(document_, flags, nullptr, nullptr, nullptr, nullptr);
}

ViewDoc* CPDDoc::View(ViewDoc* view) const {
  return gMorvViewHFT->views.FromDocument(document_, view);
}

int32_t CPDDoc::PageCount() const { return Editing().GetPageCount(document_); }

bool CPDDoc::SetCropBox(int32_t page, const FixedRect& box) const {
  return Editing().SetCropBox(document_, page, box);
}

bool CPDDoc::SetRotation(int32_t page, int32_t degrees) const {
  return Editing().SetRotation(document_, page, degrees, nullptr, nullptr);
}

HeapPtr<char> CPDDoc::Title() const {
  const int32_t size = Editing().GetText(document_, DocumentText::kTitle, nullptr, 0);
  if (size <= 0) return nullptr;
  HostBufferGuard title(static_cast<char*>(HeapAllocZeroedOrRaise(1, size)));
  if (!TryHost([&] { Editing().GetText(document_, DocumentText::kTitle, title.get(), size); })) {
    return nullptr;
  }
  return title;
}

bool CPDDoc::SetInfo(const char* key, const char* bytes, int32_t length) const {
  return Editing().SetInfo(document_, key, bytes, length);
}

bool CPDDoc::SetInfo(const char* key, QSText text) const {
  uint32_t length = 0;
  const HeapPtr<char> bytes(text ? gQSExtraHFT->texts.CopyPdfText(text, &length) : nullptr);
  return SetInfo(key, bytes.get(), static_cast<int32_t>(length));
}

bool CPDDoc::RemoveNavigation() const {
  return document_ && TryHost([&] {
           Editing().RemoveThumbnails(document_);
           Editing().RemoveBookmarks(document_);
         });
}

NoxDoc CPDDoc::Objects() const { return gPDModelHFT->documents.GetNoxDoc(document_); }

uint32_t CPDDoc::Flags() const { return gPDModelHFT->documents.GetFlags(document_); }

void CPDDoc::SetFlags(uint32_t flags) const { gPDModelHFT->documents.SetFlags(document_, flags); }

Permission CPDDoc::RequestPermission(uint32_t objectKind, uint32_t operation,
                                     void* authData) const {
  return gPDModelHFT->security.RequestPermission(document_, objectKind, operation, authData);
}

}  // namespace veltr

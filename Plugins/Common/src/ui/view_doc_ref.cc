#include "ui/view_doc_ref.h"

#include "host/atoms.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/pd_model.h"

namespace veltr {

void CViewDocRef::Close(bool discardChanges) {
  if (view_) gMorvViewHFT->views.Close(view_, discardChanges);
  view_ = nullptr;
}

bool CViewDocRef::IsValid() const { return view_ && gMorvViewHFT->views.IsValid(view_); }

PageView CViewDocRef::PageView() const {
  return view_ ? gMorvViewHFT->views.GetPageView(view_) : nullptr;
}

PDDoc CViewDocRef::ModelDocument() const {
  return view_ ? gMorvViewHFT->views.GetDocument(view_) : nullptr;
}

bool CViewDocRef::IsOLEDocument() const {
  PDDoc document = ModelDocument();
  QSFile file = document ? gPDModelHFT->files.GetFile(document) : nullptr;
  return file && IsFileSystemNamed(gMorvSupportHFT->files.GetFileSystem(file), kOleFileSystem);
}

}  // namespace veltr

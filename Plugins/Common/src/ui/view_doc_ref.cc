#include "ui/view_doc_ref.h"

#include "host/tables.h"
#include "platform/morvane/morv_view.h"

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

}  // namespace veltr

/*
 * Keeps track of the open documents and serves the procedures that work on documents and their
 * views. A handle counts only while its document is in the open list, and is compared with the
 * entries there before it is used, so one that has gone stale is recognised without being
 * followed. A document enters the list when it is made and leaves it in Close, which the
 * destructor also calls.
 */
#include "standins/host/documents/document.h"

#include <algorithm>
#include <utility>

#include "standins/host/documents/notifications.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

template <typename Predicate>
Document* FindOpen(Predicate matches) {
  const std::vector<Document*>& open = Documents::Get().open;
  const auto found = std::find_if(open.begin(), open.end(), matches);
  return found != open.end() ? *found : nullptr;
}

bool IsOpen(ViewDoc handle) {
  return FindOpen([&](Document* document) { return document->View() == handle; }) != nullptr;
}

// Throws for a view that belongs to no open document, before the handle is followed.
ViewDocRec& ViewOf(ViewDoc handle) {
  if (!IsOpen(handle)) throw HostError(kHostErrBadParameter);
  return *handle;
}

namespace documents {

constexpr char kName[] = "documents";

NoxDoc GetNoxDoc(PDDoc document) { return &Document::Of(document).Objects(); }
PDDoc FromNoxDoc(NoxDoc document) { return Documents::Find(document); }
uint32_t GetFlags(PDDoc document) { return Document::Of(document).flags; }
// Adds flags and clears none: setting 4 where 1 is set gives 5.
void SetFlags(PDDoc document, uint32_t flags) { Document::Of(document).flags |= flags; }

PDDoc GetRelated(PDDoc document, PDDoc, QSBool) { return Document::Of(document).related; }
QSBool IsValid(PDDoc document) { return Documents::Find(document) != nullptr; }

// Cannot raise, so an unknown document gives 0 and nothing is stored.
int32_t ExchangeBusyState(PDDoc handle, int32_t state) {
  Document* document = Documents::Find(handle);
  return document ? std::exchange(document->busyState, state) : 0;
}

QSBool IsOpenForSignatureCheck(PDDoc document) {
  return Document::Of(document).openForSignatureCheck;
}

}  // namespace documents
}  // namespace

// Changes only the bits in the mask and returns the old flags. With flags 1100, new flags 0011 and
// mask 0110 in binary, 1010 is stored and 1100 returned.
uint32_t document_flags::ExchangeDocumentFlags(NoxDoc document, uint32_t flags, uint32_t mask) {
  return std::exchange(document->flags, (document->flags & ~mask) | (flags & mask));
}

namespace views {

void SetSaveNeedsName(ViewDoc view, QSBool needsName) { ViewOf(view).saveNeedsName = needsName; }

namespace {

ViewDoc GetActive() {
  Document* active = Documents::Get().Active();
  return active ? active->View() : nullptr;
}

PDDoc GetDocument(ViewDoc view) { return ViewOf(view).document; }

// The view is written to the caller's variable, and the result is the address of that variable.
ViewDoc* FromDocument(PDDoc document, ViewDoc* view) {
  *view = Document::Of(document).View();
  return view;
}

QSBool IsValid(ViewDoc view) { return IsOpen(view); }
PageView GetPageView(ViewDoc view) { return &ViewOf(view).pageView; }

void Close(ViewDoc view, QSBool discardChanges) {
  Document& document = Document::Of(GetDocument(view));
  // Unsaved changes stop the closing before any notice is sent, unless the caller gives them up.
  if (document.Objects().dirty && !discardChanges) {
    throw HostError(kHostErrGeneral, "the document has unsaved changes");
  }
  document.Close();
}

}  // namespace
}  // namespace views

constinit const DocumentOps kDocumentOps = {
    ENTRY(documents, GetNoxDoc),
    ENTRY(documents, FromNoxDoc),
    ENTRY(documents, GetFlags),
    ENTRY(documents, SetFlags),
};

constinit const ViewOps kViewOps = {
    ENTRY(views, GetActive),   ENTRY(views, GetDocument), ENTRY(views, IsValid),
    ENTRY(views, GetPageView), ENTRY(views, Close),       ENTRY(views, FromDocument),
};

constinit const DocumentToolOps kDocumentToolOps = {
    ENTRY(documents, GetRelated),
    ENTRY(documents, IsValid),
    ENTRY_NEVER_RAISES(documents, ExchangeBusyState),
};

constinit const DigSigTable kDigSigTable = {ENTRY(documents, IsOpenForSignatureCheck)};

Document::Document(std::unique_ptr<NoxDocRec> objects) : objects_(std::move(objects)) {
  Activate();
}

Document::~Document() { Close(); }

void Document::Close() {
  // Makes a second call harmless: after an explicit Close, the destructor finds the document gone
  // from the list and sends no more notices.
  if (!Documents::Find(this)) return;
  // Both notices go out while the document is still listed and its security is still held, so that
  // those who receive them can use its handle.
  Notifications::Get().Send(DocumentNotice::kWillClose, this);
  Notifications::Get().Send(DocumentNotice::kWillRelease, this);
  security.Release();
  std::erase(Documents::Get().open, this);
}

Document& Document::Of(PDDoc handle) {
  Document* document = Documents::Find(handle);
  if (!document) throw HostError(kHostErrBadParameter);
  return *document;
}

void Document::Activate() {
  // Taken out first, so that a document is never listed twice; it then goes to the end of the
  // list.
  std::erase(Documents::Get().open, this);
  Documents::Get().open.push_back(this);
}

Document* Documents::Find(PDDoc handle) {
  return FindOpen([&](Document* document) { return document == handle; });
}

// Finds the document that owns these objects, by address alone; null when no open document does.
Document* Documents::Find(NoxDoc objects) {
  return FindOpen([&](Document* document) { return &document->Objects() == objects; });
}

}  // namespace standin

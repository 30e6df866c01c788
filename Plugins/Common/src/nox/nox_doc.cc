#include "nox/nox_doc.h"

#include <limits>
#include <optional>
#include <utility>

#include "host/callback.h"
#include "host/frame.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/pd_model.h"
#include "platform/morvane/qs_extra.h"
#include "strings/dual_string.h"

namespace veltr {
namespace {

struct RevisionCount {
  int64_t target;
  int64_t previous = std::numeric_limits<int64_t>::max();
  int32_t count = 0;
  std::optional<int32_t> countBeforeTarget = std::nullopt;
};

// Revisions come newest first, so an offset that rises marks no revision of its own.
QSBool CountRevision(int64_t offset, void* clientData) {
  auto& revisions = *static_cast<RevisionCount*>(clientData);
  const bool atTarget =
      revisions.target >= 1 && offset >= revisions.target - 1 && offset - 1 <= revisions.target;
  if (atTarget && !revisions.countBeforeTarget) revisions.countBeforeTarget = revisions.count;
  if (offset <= std::exchange(revisions.previous, offset)) ++revisions.count;
  return true;
}

}  // namespace

CNoxDoc::CNoxDoc(CNoxObj object) : document_(gNoxHFT->objects.GetDocument(object.Handle())) {}

void CNoxDoc::Create(uint32_t flags) {
  if (!document_) document_ = gNoxHFT->documents.New(flags);
}

void CNoxDoc::Close() {
  if (document_) gNoxHFT->documents.Close(std::exchange(document_, nullptr));
}

PDDoc CNoxDoc::GetPDDoc() const {
  return TryHostOr(nullptr, [&] { return gPDModelHFT->documents.FromNoxDoc(document_); });
}

CNoxObj CNoxDoc::FirstDocObject() const { return CNoxObj(gNoxHFT->documents.GetRoot(document_)); }
CNoxObj CNoxDoc::SecondDocObject() const { return CNoxObj(gNoxHFT->documents.GetInfo(document_)); }

int32_t CNoxDoc::CountEnumerated(int64_t target) const {
  if (!document_) return -1;
  RevisionCount revisions{target};
  const ScopedHostCallback callback(CountRevision);
  gNoxHFT->documents.EnumerateRevisions(document_, callback.Get(), &revisions);

  if (target < 1) return revisions.count;
  return revisions.countBeforeTarget ? revisions.count - *revisions.countBeforeTarget : -1;
}

CNoxObj CNoxDoc::NewBoolean(bool value, bool indirect) const {
  return CNoxObj(gNoxHFT->objects.NewBoolean(document_, indirect, value));
}

CNoxObj CNoxDoc::NewInteger(int32_t value, bool indirect) const {
  return CNoxObj(gNoxHFT->objects.NewInteger(document_, indirect, value));
}

CNoxObj CNoxDoc::NewInteger64(int64_t value, bool indirect) const {
  return CNoxObj(gNoxHFT->objects.NewInteger64(document_, indirect, value));
}

CNoxObj CNoxDoc::NewName(QSAtom name, bool indirect) const {
  return CNoxObj(gNoxHFT->objects.NewName(document_, indirect, name));
}

CNoxObj CNoxDoc::NewArray(uint32_t count, bool indirect) const {
  return CNoxObj(gNoxHFT->objects.NewArray(document_, indirect, count));
}

CNoxObj CNoxDoc::NewDict(uint32_t entries, bool indirect) const {
  return CNoxObj(gNoxHFT->objects.NewDict(document_, indirect, entries));
}

CNoxObj CNoxDoc::NewStream(CQSStream source, CNoxObj attributes, CNoxObj parameters,
                           uint32_t length, bool encode, int32_t start) const {
  return CNoxObj(gNoxHFT->objects.NewStream(document_, source.Handle(), start, encode,
                                            attributes.Handle(), parameters.Handle(), length));
}

CNoxObj CNoxDoc::NewString(const char* bytes, uint32_t length, bool indirect, uint8_t form) const {
  const CNoxObj string(gNoxHFT->objects.NewString(document_, indirect, bytes, length));
  if (form != kNoxStringLiteral) gNoxHFT->objects.SetStringForm(string.Handle(), form);
  return string;
}

CNoxObj CNoxDoc::NewStringFromCString(const char* string, bool indirect, uint8_t form) const {
  return NewString(string, static_cast<uint32_t>(DualStrLen(string)), indirect, form);
}

CNoxObj CNoxDoc::NewStringFromText(QSText text, bool indirect, uint8_t form) const {
  if (!text) return NewString("", 0, indirect, form);
  uint32_t length = 0;
  const HeapPtr<char> bytes(gQSExtraHFT->texts.CopyPdfText(text, &length));
  return NewString(bytes.get(), length, indirect, form);
}

CNoxObj CNoxDoc::NewDateString(QSDate date, bool indirect) const {
  const DateOps& dates = gQSExtraHFT->dates;
  UniqueDate now;
  if (!date) {
    now.reset(dates.New());
    dates.SetToNow(now.get());
  }
  const HeapPtr<char> string(dates.ToString(date ? date : now.get(), DateFormat::kPdf));
  return NewStringFromCString(string.get(), indirect, kNoxStringLiteral);
}

const char16_t* CoreToolForward(const char16_t* units, uint32_t count, const char16_t* pattern,
                                uint32_t patternCount) {
  return gCoreToolHFT ? gCoreToolHFT->unicode.Find(units, count, pattern, patternCount) : nullptr;
}

}  // namespace veltr

#include "nox/shadow.h"

#include <utility>
#include <vector>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/pd_model.h"

namespace veltr {
namespace {

constexpr DocumentNotice kGoingAwayNotices[] = {DocumentNotice::kWillRelease,
                                                DocumentNotice::kWillClose};
constexpr uint32_t kIdlePeriod = 60;

// Owned by its entries together. A static's destructor would call a host that is no longer there.
CNoxObjShadow* gInstance = nullptr;

void ReportScratchDocumentOnce() {
  static bool reported = false;
  if (reported || gMorvViewUserInterfaceHFT->features.IsAnalyticsSuppressed()) return;
  gMorvViewUserInterfaceHFT->events.Record("StabilityAnalytics", "NoxDocCreate",
                                           "NoxDocWorkerThread");
  reported = true;
}

// Null also after a host error.
PDDoc OpenDocumentOf(NoxObjHandle object) {
  const NoxDoc document = gNoxHFT->objects.GetDocument(object);
  return document ? CNoxDoc(document).GetPDDoc() : nullptr;
}

}  // namespace

NoxObjShadowHandle::NoxObjShadowHandle(CNoxObj object)
    : entry_(&CNoxObjShadow::Instance().GetShadow(object)) {
  ++entry_->references;
}

NoxObjShadowHandle::NoxObjShadowHandle(const NoxObjShadowHandle& other) : entry_(other.entry_) {
  if (entry_) ++entry_->references;
}

NoxObjShadowHandle& NoxObjShadowHandle::operator=(NoxObjShadowHandle other) {
  std::swap(entry_, other.entry_);
  return *this;
}

NoxObjShadowHandle::~NoxObjShadowHandle() {
  if (entry_ && --entry_->references == 0) CNoxObjShadow::ReleaseObject(entry_->object);
}

CNoxObj NoxObjShadowHandle::Object() const { return entry_ ? CNoxObj(entry_->object) : CNoxObj(); }

CNoxObjShadow& CNoxObjShadow::Instance() {
  if (!gInstance) {
    auto* instance = new CNoxObjShadow;
    try {
      instance->Subscribe();
    } catch (...) {
      delete instance;
      throw;
    }
    gInstance = instance;
  }
  return *gInstance;
}

void CNoxObjShadow::Subscribe() {
  for (const DocumentNotice notice : kGoingAwayNotices) {
    gMorvViewHFT->notifications.Register(notice, onDocumentGoingAway_.Get(), this);
  }
  gMorvViewHFT->periodic.Register(OnIdle, this, kIdlePeriod, "Plugins\\Common\\src\\CNoxObjShadow",
                                  "Idle");
}

CNoxObjShadow::~CNoxObjShadow() {
  for (const DocumentNotice notice : kGoingAwayNotices) {
    gMorvViewHFT->notifications.Unregister(notice, onDocumentGoingAway_.Get(), this);
  }
  gMorvViewHFT->periodic.Unregister(OnIdle, this);
  scratch_.Close();
}

CNoxDoc CNoxObjShadow::ClaimScratch() {
  ReportScratchDocumentOnce();
  if (!gNoxHFT->documents.IsValid(scratch_.Handle())) scratch_ = CNoxDoc(gNoxHFT->documents.New(0));
  ++scratchClaims_;
  return scratch_;
}

void CNoxObjShadow::ReleaseScratch() {
  if (scratchClaims_ > 0) --scratchClaims_;
}

// The result holds one claim on the scratch document.
NoxObjHandle CNoxObjShadow::MoveToScratch(NoxObjHandle object) {
  const NoxDoc scratch = ClaimScratch().Handle();
  if (gNoxHFT->objects.GetDocument(object) == scratch) return object;
  try {
    return gNoxHFT->objects.Copy(object, scratch, /*deep=*/true);
  } catch (...) {
    ReleaseScratch();
    throw;
  }
}

NoxShadowEntry& CNoxObjShadow::GetShadow(CNoxObj object) {
  NoxObjHandle handle = object.Handle();
  if (!entries_.contains(handle) && object.GetType() != NoxType::kNull && !OpenDocumentOf(handle)) {
    handle = MoveToScratch(handle);
  }
  return entries_.try_emplace(handle, NoxShadowEntry{handle}).first->second;
}

void CNoxObjShadow::ReleaseObject(NoxObjHandle object) {
  if (!gInstance) return;
  gInstance->entries_.erase(object);
  const NoxDoc scratch = gInstance->scratch_.Handle();
  if (scratch && gNoxHFT->objects.GetDocument(object) == scratch) {
    gNoxHFT->objects.Destroy(object);
    gInstance->ReleaseScratch();
  }
  if (gInstance->entries_.empty()) delete std::exchange(gInstance, nullptr);
}

void CNoxObjShadow::Evacuate(PDDoc document) {
  std::vector<NoxObjHandle> leaving;
  for (const auto& [object, entry] : entries_) {
    if (OpenDocumentOf(object) == document) leaving.push_back(object);
  }
  for (const NoxObjHandle object : leaving) {
    // After a host error the object stays where it is, for the second notice to try again.
    TryHost([&] {
      const NoxObjHandle copy = MoveToScratch(object);
      auto node = entries_.extract(object);  // The entry itself stays where the handles point.
      node.key() = node.mapped().object = copy;
      entries_.insert(std::move(node));
    });
  }
}

void CNoxObjShadow::OnDocumentGoingAway(PDDoc document, void* self) {
  Contain([&] {
    const NoxDoc objects = gPDModelHFT->documents.GetNoxDoc(document);
    const auto exchangeFlags = gMorvSupportHFT->ExchangeDocumentFlags;
    const uint32_t former = objects ? exchangeFlags(objects, kNoxDocPinned, kNoxDocPinned) : 0;
    static_cast<CNoxObjShadow*>(self)->Evacuate(document);
    if (objects) exchangeFlags(objects, former, kNoxDocPinned);
  });
}

void CNoxObjShadow::OnIdle(void* self) {
  auto& shadows = *static_cast<CNoxObjShadow*>(self);
  if (shadows.scratchClaims_ == 0) shadows.scratch_.Close();
}

}  // namespace veltr

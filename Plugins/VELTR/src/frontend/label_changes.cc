// The members of VELTRServices that change a document's label.

#include <functional>
#include <utility>

#include "actions/executors.h"
#include "dispatch/services_dispatch.h"
#include "frontend/requester.h"
#include "frontend/services.h"
#include "host/frame.h"
#include "host/tables.h"
#include "model/action_passes.h"
#include "model/user_rights.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/os/c_heap.h"
#include "security/document_security.h"

namespace veltr {
namespace {

using Dispatch = VELTRServicesDispatch;

// From the packets and never from a cache, which cannot tell whether they can still be read. A
// protected document has its label in common with the one that stands behind it.
std::optional<LabelMetadata> ReadPresentLabel(PDDoc document) {
  std::optional<LabelMetadata> metadata = VELTRServices::GetDocLabelMetadata(document);
  if (!metadata || !LookUpNewDocSecurityData(document)) return metadata;
  const PDDoc related = FindRelatedDocument(document, /*search=*/true);
  if (!related) return metadata;
  const std::optional<LabelMetadata> shared = VELTRServices::GetDocLabelMetadata(related);
  if (!shared) return std::nullopt;
  metadata->insert(metadata->end(), shared->begin(), shared->end());
  return metadata;
}

// As GetDocSecurityData with Prefer::kNew, but a host that fails to tell raises: a protected
// document must not be changed as if it were bare.
VELTRSecurityData* FindSecurityData(PDDoc document) {
  if (VELTRSecurityData* const data = LookUpNewDocSecurityData(document)) return data;
  return HasOurHandler(document) ? &RequireDocSecurityData(document, Prefer::kCurrent) : nullptr;
}

std::string AskForJustification() {
  const os::CHeapPtr<char> text(gMorvViewUserInterfaceHFT->accountDialogs.AskForJustification());
  return text ? text.get() : "";
}

// One change of a document's label, from the user's identity to the last retry.
class LabelChange {
 public:
  LabelChange(const char* member, ViewDoc view) : view_(view), requester_(BeginRequest(member)) {
    if (!requester_) return;
    document_ = gMorvViewHFT->views.GetDocument(view);
    // A cache may outlive the packet that it was read from. Changing a document whose packet can no
    // longer be read would leave its label and its protection at odds.
    labelBefore_ = ReadPresentLabel(document_);
    if (labelBefore_) metadata_ = GetEffectiveLabelMetadata(document_);
    // A host that cannot tell which data there is fails the change: data that went unseen here
    // would go on telling of the old label.
    dataBefore_ = FindSecurityData(document_);
    openedData_ =
        HasOurHandler(document_) ? &RequireDocSecurityData(document_, Prefer::kCurrent) : nullptr;
  }
  LabelChange(const LabelChange&) = delete;
  LabelChange& operator=(const LabelChange&) = delete;
  ~LabelChange() {
    Contain([this] { RefreshSecurityData(); });
  }

  bool IsPossible() const { return metadata_.has_value(); }
  bool FindsLabel() const { return !metadata_->empty(); }

  bool Apply(const std::string& labelId) {
    return RunWithPrompts([&](const std::string& /*justification*/) {
      return Dispatch::ApplyLabel(view_, labelId, requester_->userId, requester_->engineId);
    });
  }

  bool Update(const std::string& labelId) {
    return RunWithPrompts([&](const std::string& justification) {
      return Dispatch::UpdateLabel(view_, requester_->userId, requester_->engineId, labelId,
                                   *metadata_, LookUpNewDocSecurityData(document_), justification);
    });
  }

  // The policy engine learns of user-defined permissions only through the label's metadata. Where
  // that is missing it asks for nothing, so the protection is seen to here.
  bool Remove() {
    const auto isProtected = [this] { return LookUpNewDocSecurityData(document_) != nullptr; };
    const bool wasProtected = isProtected();
    if (wasProtected && !MayChangeProtection(view_)) return false;
    const bool removed = RunWithPrompts([&](const std::string& justification) {
      return Dispatch::RemoveLabel(view_, requester_->userId, requester_->engineId, *metadata_,
                                   LookUpNewDocSecurityData(document_), justification);
    });
    // When the host cannot tell, taking it off twice does no harm.
    if (removed && wasProtected && TryHostOr(true, isProtected)) RemoveProtectionAction(view_);
    return removed;
  }

  // With the permissions that are in the ad-hoc store, and the label as our protection knows it.
  bool Edit(const std::string& labelId) {
    LabelMetadata metadata;
    if (VELTRSecurityData* const data = FindSecurityData(document_)) {
      if (!FillLabelMetadataCache(*data, document_, /*search=*/true)) return false;
      metadata = data->labelMetadata;
    }
    succeeded_ = Dispatch::EditUDPLabel(view_, labelId, requester_->userId, requester_->engineId,
                                        metadata) == kActionLoopSucceeded;
    return succeeded_;
  }

 private:
  // Each question is asked once at most, and the attempt is repeated after its answer.
  bool RunWithPrompts(const std::function<int32_t(const std::string& justification)>& attempt) {
    // What a listing has left here belongs to another document, and would spare the dialog.
    AdhocRightsStore& store = GetAdhocRightsStore();
    store.Clear();

    std::string justification;
    int32_t result = attempt(justification);
    if (result == kJustificationRequired) {
      justification = AskForJustification();
      if (justification.empty()) return false;
      result = attempt(justification);
    }
    if (result == kAdhocRightsRequired && VELTRUtils::ShowUDPDialog(store, requester_->userId)) {
      result = attempt(justification);
    }
    succeeded_ = result == kActionLoopSucceeded;
    return succeeded_;
  }

  // Security data that the change has made knows its label. That which outlived the change, as when
  // two labels share a template, still tells of the old one. The data that the document was opened
  // with lives as long as the document, so it learns the label even where the host then fails to
  // say what other data there is. A change may succeed without touching a packet, as the removal
  // of a label that only the cache still knew.
  void RefreshSecurityData() const {
    if (!labelBefore_ || !dataBefore_) return;
    if (!succeeded_ && ReadPresentLabel(document_) == labelBefore_) return;
    if (openedData_) openedData_->RefreshLabel(document_, requester_->userId);
    VELTRSecurityData* const data = LookUpNewDocSecurityData(document_);
    if (data && data == dataBefore_ && data != openedData_) {
      data->RefreshLabel(document_, requester_->userId);
    }
  }

  const StAdhocRights adhocRights_;
  const ViewDoc view_;
  const std::optional<Requester> requester_;
  PDDoc document_ = nullptr;
  std::optional<LabelMetadata> labelBefore_;       // As the packets tell it.
  std::optional<LabelMetadata> metadata_;          // As the change goes by it.
  const VELTRSecurityData* dataBefore_ = nullptr;  // It may be gone: only to be compared.
  VELTRSecurityData* openedData_ = nullptr;
  bool succeeded_ = false;
};

}  // namespace

bool VELTRServices::ApplyLabel(ViewDoc view, const std::string& labelId) {
  LabelChange change("ApplyLabel", view);
  if (!change.IsPossible()) return false;
  // Applying alone would keep the old label beside the new one, and ask for no justification.
  return change.FindsLabel() ? change.Update(labelId) : change.Apply(labelId);
}

bool VELTRServices::UpdateLabel(ViewDoc view, const std::string& labelId) {
  LabelChange change("UpdateLabel", view);
  return change.IsPossible() && change.Update(labelId);
}

bool VELTRServices::RemoveLabel(ViewDoc view) {
  LabelChange change("RemoveLabel", view);
  return change.IsPossible() && change.Remove();
}

bool VELTRServices::EditMIPUDPLabel(ViewDoc view, const std::string& labelId, const char* expiry,
                                    QSBool mayExtract, QSBool mayPrint, const char* const* users,
                                    const char* const* levels, int64_t count, QSBool confirmed) {
  // Such an answer cannot be read, let alone carried out.
  if (count < 0 || (count > 0 && (!users || !levels))) return false;
  return ContainOr(false, [&] {
    LabelChange change("EditMIPUDPLabel", view);
    if (!change.IsPossible()) return false;
    const VELTRUtils::UdpFill fill = VELTRUtils::FillAdhocRightsFromUDP(
        GetAdhocRightsStore(), expiry, &mayExtract, &mayPrint, users, levels, &count, &confirmed);
    if (fill == VELTRUtils::UdpFill::kCancelled) return true;
    return fill == VELTRUtils::UdpFill::kFilled && change.Edit(labelId);
  });
}

}  // namespace veltr

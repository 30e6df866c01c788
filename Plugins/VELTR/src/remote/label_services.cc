// The label rows of VELTRServicesRemote. The broker decides what a change takes, and we do it.

#include <memory>

#include "actions/action_loop.h"
#include "base/document_name.h"
#include "base/log.h"
#include "host/frame.h"
#include "model/broker_json.h"
#include "model/label_queries.h"
#include "remote/security_data_remote.h"
#include "remote/services_remote.h"
#include "rpc/label_calls.h"

namespace veltr {
namespace {

using Services = VELTRServicesRemote;
using VELTRUtils::GetDocumentFileName;

// Lends the broker the ad-hoc store's rights for one label change. Left there, they would protect
// the next document.
class StUserDefinedRights {
 public:
  // Sends the store's rights as they stand at this moment, so a later change to the store does not
  // reach the broker through this object. If the call throws, construction fails, the destructor
  // never runs, and the label change is not requested.
  StUserDefinedRights() { RpcCallSetUserDefinedRights(BuildUserRightsJson(GetAdhocRightsStore())); }
  // A copy would have a destructor of its own, and the first one to end would withdraw the rights
  // while the change is still running.
  StUserDefinedRights(const StUserDefinedRights&) = delete;
  StUserDefinedRights& operator=(const StUserDefinedRights&) = delete;

  ~StUserDefinedRights() {
    // Destructors are noexcept by default, so an exception that got out of here would end the
    // process, even when the label change itself had succeeded.
    try {
      RpcCallSetUserDefinedRights("");
    } catch (...) {
      // The next change that could use them sends its own first.
    }
  }
};

// Shared start of nearly all the label requests. It comes before the rights are lent and before
// the request itself, so when no engine can be had the exception leaves with nothing sent and the
// document untouched.
void BeginOperation(const char* name, const std::string& userId, const std::string& engineId) {
  WriteLogLine("VELTRServicesRemote::", name);
  Services::EnsurePolicyEngine(userId, engineId);
}

// Handed to the action loop as its factory, so that security data made while a label is applied is
// the variant whose session lives in the broker.
std::unique_ptr<VELTRSecurityData> NewRemoteSecurityData() {
  return std::make_unique<VELTRSecurityDataRemote>();
}

// Second half of every label change. The broker's answer holds a result and a list of actions, and
// the list is applied to the document only when the result is kActionLoopSucceeded. Any other
// result goes back to the caller unchanged, and the document is left alone.
int32_t CarryOut(ViewDoc view, const BrokerActions& actions) {
  if (actions.result != kActionLoopSucceeded) return actions.result;
  return ActionLoop::ApplyActionsFromJson(view, actions.actionList, NewRemoteSecurityData);
}

}  // namespace

int32_t Services::ApplyLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                             const std::string& engineId) {
  BeginOperation("ApplyLabel", userId, engineId);
  // It must be a named local. The return expression is evaluated before locals are destroyed, so
  // the rights stay lent while CarryOut applies the actions, and a handler created from user
  // rights on the way can still use them. An unnamed temporary would withdraw them at the end of
  // this line.
  const StUserDefinedRights rights;
  // The call takes the user before the label, the reverse of this method's own order. Both are
  // strings, so the compiler would not notice a swap.
  return CarryOut(view, RpcCallApplyLabel(userId, labelId, engineId, GetDocumentFileName(view)));
}

int32_t Services::EditUDPLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                               const std::string& engineId, const LabelMetadata& metadata) {
  BeginOperation("EditUDPLabel", userId, engineId);
  const StUserDefinedRights rights;
  return CarryOut(
      view, RpcCallEditUDPLabel(userId, metadata, labelId, engineId, GetDocumentFileName(view)));
}

// The one label change here that lends no user rights.
int32_t Services::RemoveLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                              const LabelMetadata& metadata, const std::string& handlerText,
                              const std::string& justification) {
  BeginOperation("RemoveLabel", userId, engineId);
  return CarryOut(view, RpcCallRemoveLabel(userId, metadata, handlerText, engineId, justification,
                                           GetDocumentFileName(view)));
}

int32_t Services::UpdateLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                              const std::string& labelId, const LabelMetadata& metadata,
                              const std::string& handlerText, const std::string& justification) {
  BeginOperation("UpdateLabel", userId, engineId);
  const StUserDefinedRights rights;
  return CarryOut(view, RpcCallUpdateLabel(userId, metadata, labelId, handlerText, engineId,
                                           justification, GetDocumentFileName(view)));
}

int32_t Services::CheckIfLabelHasEncryption(const std::string& userId, const std::string& labelId,
                                            const std::string& engineId) {
  WriteLogLine("VELTRServicesRemote::CheckIfLabelHasEncryption");
  // The engine is ensured inside the guarded step and not through BeginOperation, so that a failed
  // sign-in or engine also yields kLabelUnprotected and does not reach the caller as an exception.
  return ContainOr(kLabelUnprotected, [&] {
    EnsurePolicyEngine(userId, engineId);
    return RpcCallCheckIfLabelHasEncryption(userId, labelId, engineId);
  });
}

void Services::GetMIPLabelIdRemote(const std::string& userId, const LabelMetadata& metadata,
                                   BrokerHandlerId handler, const std::string& engineId,
                                   std::string& labelId, bool reportProtected) {
  BeginOperation("GetMIPLabelIdRemote", userId, engineId);
  // The assignment happens only after the call has returned, so an exception leaves the caller's
  // labelId as it was.
  labelId = RpcCallGetMIPLabelId(userId, metadata, handler, engineId, reportProtected);
}

LabelNameChain Services::GetSensitivityLabelNameHierarchyFromLabelMetadataRemote(
    const std::string& userId, const LabelMetadata& metadata, BrokerHandlerId handler,
    const std::string& engineId) {
  BeginOperation("GetSensitivityLabelNameHierarchyFromLabelMetadataRemote", userId, engineId);
  // The protocol has the size asked first, though the names come with their own.
  RpcCallGetLabelNameHierarchySize(userId, engineId, handler, metadata);
  return RpcCallGetSensitivityLabelNameHierarchyFromLabelMetadata(userId, engineId, handler,
                                                                  metadata);
}

void Services::GetSensitivityLabelsDataRemote(const std::string& userId,
                                              const std::string& engineId,
                                              std::vector<LabelInfo>& labels) {
  BeginOperation("GetSensitivityLabelsDataRemote", userId, engineId);
  // Replaces whatever the caller's list held and does not append to it.
  labels = RpcCallGetSensitivityLabelsData(userId, engineId);
}

void Services::FetchCustomURLRemote(std::string& url, const std::string& userId,
                                    const std::string& engineId) {
  BeginOperation("FetchCustomURLRemote", userId, engineId);
  url = RpcCallFetchCustomURL(userId, engineId);
}

int32_t Services::IsLabellingRequiredRemote(const std::string& contentFormat, QSBool& required,
                                            const std::string& userId,
                                            const std::string& engineId) {
  BeginOperation("IsLabellingRequiredRemote", userId, engineId);
  // Two answers come back: the return value tells whether the request worked, and `required`
  // carries the reply itself. Callers need to look at the first before they use the second.
  return RpcCallIsLabellingRequired(contentFormat, userId, engineId, required);
}

int32_t Services::ShowDefaultLabelRemote(const std::string& contentFormat, std::string& labelId,
                                         const std::string& userId, const std::string& engineId) {
  BeginOperation("ShowDefaultLabelRemote", userId, engineId);
  // The label's id comes back through `labelId`, which the call takes last, while this method has
  // it second.
  return RpcCallShowDefaultLabel(contentFormat, userId, engineId, labelId);
}

}  // namespace veltr

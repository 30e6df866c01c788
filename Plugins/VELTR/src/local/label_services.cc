// The label side of VELTRServicesLocal.

#include <utility>

#include "actions/action_loop.h"
#include "base/document_name.h"
#include "base/log.h"
#include "engines/policy_loaders.h"
#include "host/frame.h"
#include "local/security_data_local.h"
#include "local/services_local.h"
#include "model/execution_state.h"
#include "model/label_queries.h"

namespace veltr {
namespace {

void LogEntry(const char* operation) { WriteLogLine("VELTRServicesLocal::", operation); }

// Handed to the action loop as a factory, so that the security data it creates is of the local
// kind, from which a protection handler can be had.
std::unique_ptr<VELTRSecurityData> NewLocalSecurityData() {
  return std::make_unique<VELTRSecurityDataLocal>();
}

// What sets the four label operations apart. The id is borrowed from the caller and has to last as
// long as the change; fields that an operation does not give stay empty.
struct LabelChange {
  const std::string* labelId;  // Null to take the label off.
  LabelMetadata metadata = {};
  std::string templateId = {};
  std::string justification = {};
};

// The common path of applying, editing, updating and removing. The engine is loaded inside the
// contained part, so a failed load gives kActionLoopMipError just as an error in the loop does;
// otherwise the result is the loop's own.
int32_t Run(ViewDoc view, const std::string& userId, const std::string& engineId,
            const LabelChange& change) {
  return ContainOr(kActionLoopMipError, [&] {
    const auto engine = LoadPolicyEngine(userId, engineId);
    // Null in two cases: for a removal, which is meant, and for an id that the policy does not
    // know, which the next check refuses.
    const auto label = change.labelId ? engine->GetLabelById(*change.labelId) : nullptr;
    // To the engine, no label would mean a removal.
    if (change.labelId && !label) return kActionLoopMipError;
    ExecutionStateOptions options = MakeLabelChangeOptions(
        label, VELTRUtils::GetDocumentFileName(view), change.metadata, change.templateId);
    return ActionLoop::ComputeActionLoop(view, options, userId, engineId, change.justification,
                                         NewLocalSecurityData);
  });
}

// Makes a new handler for each query. A null one raises, so callers can dereference the result
// without a check.
std::shared_ptr<mipns::PolicyHandler> NewQueryHandler(const std::string& userId,
                                                      const std::string& engineId) {
  auto handler = LoadPolicyEngine(userId, engineId)
                     ->CreatePolicyHandler(/*auditDiscovery=*/true, /*auditChanges=*/true);
  if (!handler) RaiseHostError(kHostErrGeneral);
  return handler;
}

LabelProtectionProbe ProbeFor(const std::string& userId, const std::string& engineId) {
  // Captures copies of both ids, so the probe stays usable after the caller's strings are gone. It
  // goes through CheckIfLabelHasEncryption, so a contained error reaches the search as
  // kLabelUnprotected and does not end it.
  return [=](const std::string& labelId) {
    return VELTRServicesLocal::CheckIfLabelHasEncryption(userId, labelId, engineId);
  };
}

}  // namespace

int32_t VELTRServicesLocal::ApplyLabel(ViewDoc view, const std::string& labelId,
                                       const std::string& userId, const std::string& engineId) {
  LogEntry("ApplyLabel");
  // Gives only the id: the metadata, template and justification stay empty, unlike in UpdateLabel.
  return Run(view, userId, engineId, {&labelId});
}

int32_t VELTRServicesLocal::EditUDPLabel(ViewDoc view, const std::string& labelId,
                                         const std::string& userId, const std::string& engineId,
                                         const LabelMetadata& metadata) {
  LogEntry("EditUDPLabel");
  // Passes the present metadata along, but neither a template nor a justification.
  return Run(view, userId, engineId, {&labelId, metadata});
}

int32_t VELTRServicesLocal::RemoveLabel(ViewDoc view, const std::string& userId,
                                        const std::string& engineId, const LabelMetadata& metadata,
                                        const std::string& templateId,
                                        const std::string& justification) {
  LogEntry("RemoveLabel");
  // The null id is what makes this a removal; Run then looks up no label and hands the engine
  // none.
  return Run(view, userId, engineId, {nullptr, metadata, templateId, justification});
}

int32_t VELTRServicesLocal::UpdateLabel(ViewDoc view, const std::string& userId,
                                        const std::string& engineId, const std::string& labelId,
                                        const LabelMetadata& metadata,
                                        const std::string& templateId,
                                        const std::string& justification) {
  LogEntry("UpdateLabel");
  return Run(view, userId, engineId, {&labelId, metadata, templateId, justification});
}

int32_t VELTRServicesLocal::CheckIfLabelHasEncryption(const std::string& userId,
                                                      const std::string& labelId,
                                                      const std::string& engineId) {
  LogEntry("CheckIfLabelHasEncryption");
  // An error, a failed engine load included, gives the same answer as an unprotected label, so
  // callers need no error path of their own.
  return ContainOr(kLabelUnprotected, [&] {
    return ProbeLabelProtection(*LoadPolicyEngine(userId, engineId), labelId);
  });
}

void VELTRServicesLocal::GetMIPLabelIdLocal(const std::string& userId,
                                            const LabelMetadata& metadata,
                                            const Descriptor& descriptor,
                                            const std::string& engineId, std::string& labelId,
                                            bool reportProtected) {
  LogEntry("GetMIPLabelIdLocal");
  // `labelId` is written only when a label is found. A caller therefore has to pass it in empty to
  // recognise the case of none, as VELTRServices::GetMIPLabelId does.
  if (auto found = FindLabelId(*NewQueryHandler(userId, engineId), {metadata, descriptor},
                               reportProtected, ProbeFor(userId, engineId))) {
    labelId = std::move(*found);
  }
}

LabelNameChain VELTRServicesLocal::GetSensitivityLabelNameHierarchyFromLabelMetadataLocal(
    const std::string& userId, const LabelMetadata& metadata, const Descriptor& descriptor,
    const std::string& engineId) {
  LogEntry("GetSensitivityLabelNameHierarchyFromLabelMetadataLocal");
  const auto handler = NewQueryHandler(userId, engineId);  // It keeps the label's parents alive.
  // The third argument follows from the descriptor: true when there is one, false for null.
  // GetMIPLabelIdLocal takes its flag from the caller instead.
  const auto label = FindContentLabel(*handler, {metadata, descriptor}, descriptor != nullptr,
                                      ProbeFor(userId, engineId));
  // The names are collected while the handler is still in scope. No label gives an empty chain,
  // not an error.
  return label ? getLabelNameHierarchy(*label) : LabelNameChain();
}

// Reaches the parents through the label, so whoever calls this has to keep the policy handler
// alive meanwhile.
LabelNameChain VELTRServicesLocal::getLabelNameHierarchy(const mipns::ContentLabel& contentLabel) {
  LogEntry("getLabelNameHierarchy");
  return CollectLabelNameChain(contentLabel.label);
}

void VELTRServicesLocal::GetSensitivityLabelsDataLocal(const std::string& userId,
                                                       const std::string& engineId,
                                                       std::vector<LabelInfo>& labels) {
  LogEntry("GetSensitivityLabelsDataLocal");
  // Replaces the list and does not append to it. Errors pass to the caller, and if loading or
  // listing throws, `labels` keeps what it held.
  labels = ListLabelInfos(*LoadPolicyEngine(userId, engineId));
}

int32_t VELTRServicesLocal::IsLabellingRequiredLocal(const std::string& contentFormat,
                                                     QSBool& required, const std::string& userId,
                                                     const std::string& engineId) {
  LogEntry("IsLabellingRequiredLocal");
  // The result is always 0, because failure shows as an error raised here. ContainOr in
  // IsLabellingRequiredCall is there to turn such an error into 1.
  required = LoadPolicyEngine(userId, engineId)->IsLabellingRequired(contentFormat);
  return 0;
}

// Tells failure in two ways: an error while loading the engine passes to the caller, whereas a
// null engine or an error in the lookup itself gives 1.
int32_t VELTRServicesLocal::ShowDefaultLabelLocal(const std::string& contentFormat,
                                                  std::string& labelId, const std::string& userId,
                                                  const std::string& engineId) {
  LogEntry("ShowDefaultLabelLocal");
  const auto engine = LoadPolicyEngine(userId, engineId);
  if (!engine) return 1;
  // Cleared before the lookup, so that a failed one leaves an empty id and not the caller's
  // earlier one. With a null engine the id is not touched.
  labelId.clear();
  return Contain([&] { labelId = GetDefaultLabelId(*engine, contentFormat); }) ? 0 : 1;
}

void VELTRServicesLocal::FetchCustomURLLocal(std::string& url, const std::string& userId,
                                             const std::string& engineId) {
  LogEntry("FetchCustomURLLocal");
  // Assigned only once the engine is loaded and has answered, so an exception from either leaves
  // `url` as it was.
  url = LoadPolicyEngine(userId, engineId)->GetMoreInformationUrl();
}

}  // namespace veltr

// The members of VELTRServices that ask the policy.

#include "model/label_queries.h"

#include "base/preferences.h"
#include "base/text_lists.h"
#include "dispatch/services_dispatch.h"
#include "frontend/requester.h"
#include "frontend/services.h"
#include "host/frame.h"
#include "security/document_security.h"

namespace veltr {
namespace {

using Dispatch = VELTRServicesDispatch;

// Stands for failure in the out-parameter of GetSensitivityLabelsData and in the results of the
// two queries that contain their errors.
constexpr int32_t kFailed = 1;

}  // namespace

std::optional<LabelMetadata> GetEffectiveLabelMetadata(PDDoc document) {
  VELTRSecurityData* const data = GetDocSecurityData(document, Prefer::kNew);
  // Missing security data and a handler that is not ours end the same way: only the packet can
  // tell of a label then.
  if (!data || !HasOurHandler(document)) return VELTRServices::GetDocLabelMetadata(document);
  // A failed fill gives nothing and does not fall back on the packet, so the caller learns that
  // the label is unknown instead of getting a second-best answer.
  if (!FillLabelMetadataCache(*data, document, /*search=*/true)) return std::nullopt;
  return data->labelMetadata;
}

std::string VELTRServices::FetchCustomURL() {
  std::string url;
  if (const auto who = BeginRequest("FetchCustomURL")) {
    Dispatch::FetchCustomURL(url, who->userId, who->engineId);
  }
  return url;
}

// `failed` is written only on failure, so the caller has to set it beforehand to tell the outcomes
// apart. `labels` is left as it was when there is no user or policy authentication is off.
void VELTRServices::GetSensitivityLabelsData(std::vector<LabelInfo>& labels, int32_t& failed) {
  const auto who = BeginRequest("GetSensitivityLabelsData", /*emailDialogFlag=*/false);
  if (who && VELTRUtils::IsPolicyAuthenticationEnabled()) {
    Dispatch::GetSensitivityLabelsData(who->userId, who->engineId, labels);
  } else {
    failed = kFailed;
  }
}

int32_t VELTRServices::IsLabellingRequiredCall(const std::string& contentFormat, QSBool& required) {
  // BeginRequest runs inside the contained part, so an error while identifying the user becomes
  // kFailed too.
  return ContainOr(kFailed, [&] {
    const auto who = BeginRequest("IsLabellingRequiredCall", /*emailDialogFlag=*/false);
    if (!who) return kFailed;
    return Dispatch::IsLabellingRequired(contentFormat, required, who->userId, who->engineId);
  });
}

int32_t VELTRServices::ShowDefaultLabelCall(const std::string& contentFormat,
                                            std::string& labelId) {
  return ContainOr(kFailed, [&] {
    const auto who = BeginRequest("ShowDefaultLabelCall", /*emailDialogFlag=*/false);
    if (!who) return kFailed;
    return Dispatch::ShowDefaultLabel(contentFormat, labelId, who->userId, who->engineId);
  });
}

bool VELTRServices::IsUDPLabel(const std::string& labelId) {
  const auto who = BeginRequest("IsUDPLabel");
  // Only the one answer counts: kLabelUnprotected, for instance, gives false. Without a user the
  // policy is not asked at all.
  return who && Dispatch::CheckIfLabelHasEncryption(who->userId, labelId, who->engineId) ==
                    kLabelProtectsAdhoc;
}

std::string VELTRServices::GetMIPLabelId(const LabelMetadata& metadata, bool reportProtected) {
  std::string labelId;
  if (const auto who = BeginRequest("GetMIPLabelId")) {
    Dispatch::GetMIPLabelId(who->userId, metadata, who->engineId, labelId, reportProtected);
  }
  return labelId;
}

std::string VELTRServices::GetLabelData(const LabelMetadata& metadata) {
  const auto who = BeginRequest("GetLabelData");
  // With policy authentication off the result is the same empty string as for a document without a
  // label.
  if (!who || !VELTRUtils::IsPolicyAuthenticationEnabled()) return {};
  return VELTRUtils::JoinLabelNameHierarchy(
      Dispatch::GetSensitivityLabelNameHierarchyFromLabelMetadata(who->userId, metadata,
                                                                  who->engineId));
}

}  // namespace veltr

// The label rows of VELTRServicesDispatch.

#include "dispatch/services_dispatch.h"
#include "local/services_local.h"

namespace veltr {
namespace {

using Dispatch = VELTRServicesDispatch;
using Local = VELTRServicesLocal;

std::string TemplateIdOf(const VELTRSecurityData* protection) {
  return protection ? protection->templateId : std::string();
}

}  // namespace

int32_t Dispatch::ApplyLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                             const std::string& engineId) {
  return Local::ApplyLabel(view, labelId, userId, engineId);
}

int32_t Dispatch::EditUDPLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                               const std::string& engineId, const LabelMetadata& metadata) {
  return Local::EditUDPLabel(view, labelId, userId, engineId, metadata);
}

int32_t Dispatch::RemoveLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                              const LabelMetadata& metadata, const VELTRSecurityData* protection,
                              const std::string& justification) {
  return Local::RemoveLabel(view, userId, engineId, metadata, TemplateIdOf(protection),
                            justification);
}

int32_t Dispatch::UpdateLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                              const std::string& labelId, const LabelMetadata& metadata,
                              const VELTRSecurityData* protection,
                              const std::string& justification) {
  return Local::UpdateLabel(view, userId, engineId, labelId, metadata, TemplateIdOf(protection),
                            justification);
}

int32_t Dispatch::CheckIfLabelHasEncryption(const std::string& userId, const std::string& labelId,
                                            const std::string& engineId) {
  return Local::CheckIfLabelHasEncryption(userId, labelId, engineId);
}

void Dispatch::GetMIPLabelId(const std::string& userId, const LabelMetadata& metadata,
                             const std::string& engineId, std::string& labelId,
                             bool reportProtected) {
  Local::GetMIPLabelIdLocal(userId, metadata, nullptr, engineId, labelId, reportProtected);
}

LabelNameChain Dispatch::GetSensitivityLabelNameHierarchyFromLabelMetadata(
    const std::string& userId, const LabelMetadata& metadata, const std::string& engineId) {
  return Local::GetSensitivityLabelNameHierarchyFromLabelMetadataLocal(userId, metadata, nullptr,
                                                                       engineId);
}

void Dispatch::GetSensitivityLabelsData(const std::string& userId, const std::string& engineId,
                                        std::vector<LabelInfo>& labels) {
  Local::GetSensitivityLabelsDataLocal(userId, engineId, labels);
}

int32_t Dispatch::IsLabellingRequired(const std::string& contentFormat, QSBool& required,
                                      const std::string& userId, const std::string& engineId) {
  return Local::IsLabellingRequiredLocal(contentFormat, required, userId, engineId);
}

int32_t Dispatch::ShowDefaultLabel(const std::string& contentFormat, std::string& labelId,
                                   const std::string& userId, const std::string& engineId) {
  return Local::ShowDefaultLabelLocal(contentFormat, labelId, userId, engineId);
}

void Dispatch::FetchCustomURL(std::string& url, const std::string& userId,
                              const std::string& engineId) {
  Local::FetchCustomURLLocal(url, userId, engineId);
}

}  // namespace veltr

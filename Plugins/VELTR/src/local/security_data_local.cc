/*
 * Answers questions about a document's protection from a handler that lives in this process. One
 * of the three Open methods fills `handler_` through the services class, from the licence, the
 * template id or the user rights; the queries then read that handler until DropSession empties it.
 * HasRight, GetSessionTemplateId and QueryLabelNames go straight through the pointer and so need a
 * session, while CanCheckRights and GetPublishingLicense also answer without one.
 */
#include "local/security_data_local.h"

#include "engines/policy_loaders.h"
#include "local/services_local.h"

namespace veltr {

using Services = VELTRServicesLocal;

VELTRSecurityDataLocal::VELTRSecurityDataLocal()
    : VELTRSecurityData({.className = "VELTRSecurityDataLocal", .identifiesWithoutSource = true}) {}

const Services::Handler& VELTRSecurityDataLocal::HandlerOf(const VELTRSecurityData& data) {
  // The cast is to a reference, so data of another variant throws std::bad_cast. What comes back
  // is the member itself, not a copy: it follows later changes of the session and must not outlive
  // `data`.
  return dynamic_cast<const VELTRSecurityDataLocal&>(data).handler_;
}

bool VELTRSecurityDataLocal::CanCheckRights() const { return handler_ && handler_->IsUserOwner(); }

std::vector<uint8_t> VELTRSecurityDataLocal::GetPublishingLicense() const {
  if (!handler_) return {};
  return handler_->GetSerializedPublishingLicense();
}

bool VELTRSecurityDataLocal::IsAccessTokenEmpty() const {
  return Services::IsProtectionTokenEmptyLocal();
}

void VELTRSecurityDataLocal::OpenFromLicense(const std::string& userId,
                                             const std::string& engineId) {
  // The old handler is replaced only once the call has returned, so an error that the SDK throws
  // leaves the earlier session in place. The same holds for the other two ways to open.
  handler_ = Services::CreateProtectionHandlerFromPublishingLicenseLocal(publishingLicense, userId,
                                                                         engineId);
}

void VELTRSecurityDataLocal::OpenFromTemplate(const std::string& userId,
                                              const std::string& engineId) {
  handler_ = Services::CreateProtectionHandlerFromTemplateIdLocal(templateId, userId, engineId);
}

void VELTRSecurityDataLocal::OpenFromUserRights(const std::string& userId,
                                                const std::string& engineId) {
  handler_ = Services::CreateProtectionHandlerFromUserRightsLocal(userRights, userId, engineId);
}

bool VELTRSecurityDataLocal::HasRight(const char* right) const { return handler_->HasRight(right); }

std::string VELTRSecurityDataLocal::GetSessionTemplateId() const {
  return handler_->GetProtectionDescriptor()->GetTemplateId();
}

std::list<std::string> VELTRSecurityDataLocal::QueryLabelNames(
    const std::string& userId, const std::string& policyEngineId) const {
  return Services::GetSensitivityLabelNameHierarchyFromLabelMetadataLocal(
      userId, labelMetadata, handler_->GetProtectionDescriptor(), policyEngineId);
}

void VELTRSecurityDataLocal::StoreEngineIds() const { SaveEngineIds(); }

}  // namespace veltr

/*
 * Backs a document's security data with a protection handler that lives in the broker. Each way of
 * opening asks VELTRServicesRemote for a handler id and keeps it in the session. Later questions
 * about rights, the licence and label names pass that id along, so they depend on a session having
 * been opened first.
 */
#include "remote/security_data_remote.h"

#include "remote/services_remote.h"
#include "rpc/call.h"

namespace veltr {
namespace {

using Services = VELTRServicesRemote;

// A refusal comes as an error. Neither that nor a handler means that the broker has gone, and the
// user must hear of that too.
BrokerSession NewSession(BrokerHandlerId handler) {
  // Stops an id of 0 from becoming a session that looks opened. An empty licence or template id
  // ends here too.
  if (handler == 0) throw BrokerFailure();
  return BrokerSession(handler);
}

}  // namespace

VELTRSecurityDataRemote::VELTRSecurityDataRemote()
    : VELTRSecurityData(
          {.className = "VELTRSecurityDataRemote", .identifiesWithoutSource = false}) {}

const BrokerSession* VELTRSecurityDataRemote::SessionOf(const VELTRSecurityData* data) {
  // dynamic_cast gives null for a null pointer as well as for another variant, so one test covers
  // both cases.
  const auto* remote = dynamic_cast<const VELTRSecurityDataRemote*>(data);
  return remote ? &remote->session_ : nullptr;
}

bool VELTRSecurityDataRemote::CanCheckRights() const {
  return Services::CanCheckRightsRemote(session_.HandlerId());
}

std::vector<uint8_t> VELTRSecurityDataRemote::GetPublishingLicense() const {
  return Services::GetPublishingLicenseRemote(session_.HandlerId());
}

bool VELTRSecurityDataRemote::IsAccessTokenEmpty() const {
  return Services::IsProtectionTokenEmptyRemote();
}

void VELTRSecurityDataRemote::OpenFromLicense(const std::string& userId,
                                              const std::string& engineId) {
  // The new session is made in full before the assignment, so if the request or NewSession throws,
  // the member keeps its earlier value. The other two ways of opening work alike.
  session_ = NewSession(Services::CreateProtectionHandlerFromPublishingLicenseRemote(
      publishingLicense, userId, engineId));
}

void VELTRSecurityDataRemote::OpenFromTemplate(const std::string& userId,
                                               const std::string& engineId) {
  session_ = NewSession(
      Services::CreateProtectionHandlerFromTemplateIdRemote(templateId, userId, engineId));
}

void VELTRSecurityDataRemote::OpenFromUserRights(const std::string& userId,
                                                 const std::string& engineId) {
  session_ = NewSession(Services::CreateProtectionHandlerFromUserRightsRemote(userId, engineId));
}

bool VELTRSecurityDataRemote::HasRight(const char* right) const {
  return Services::CheckAccessRightRemote(session_.HandlerId(), right);
}

std::list<std::string> VELTRSecurityDataRemote::QueryLabelNames(
    const std::string& userId, const std::string& policyEngineId) const {
  // The id passed on is that of the policy engine, because label names are a matter of policy,
  // even though the handler belongs to protection.
  return Services::GetSensitivityLabelNameHierarchyFromLabelMetadataRemote(
      userId, labelMetadata, session_.HandlerId(), policyEngineId);
}

void VELTRSecurityDataRemote::StoreEngineIds() const { Services::SaveSandboxEngineIds(); }

}  // namespace veltr

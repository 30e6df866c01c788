// The label rows of VELTRServicesDispatch.

#include "dispatch/broker_mode.h"
#include "dispatch/services_dispatch.h"
#include "local/services_local.h"
#include "remote/security_data_remote.h"
#include "remote/services_remote.h"

namespace veltr {
namespace {

using Dispatch = VELTRServicesDispatch;
using Local = VELTRServicesLocal;
using Remote = VELTRServicesRemote;

// How each side finds a document's protection: by the broker's handler, or by its template.
std::string ReferenceTo(const VELTRSecurityData* protection) {
  // A protection with a broker session is named by its handler id in decimal, so id 12 becomes
  // "12".
  if (const BrokerSession* session = VELTRSecurityDataRemote::SessionOf(protection)) {
    return std::to_string(session->HandlerId());
  }
  // Without a protection the reference is an empty string, so the callees take a plain string in
  // each case.
  return protection ? protection->templateId : std::string();
}

}  // namespace

// UseBroker is asked at each call and picks the function to run. The two candidates need the same
// parameters and return type, and neither may be overloaded, or the conditional expression would
// not compile. The same holds for the other functions below that are written in this form.
int32_t Dispatch::ApplyLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                             const std::string& engineId) {
  return (UseBroker() ? Remote::ApplyLabel : Local::ApplyLabel)(view, labelId, userId, engineId);
}

int32_t Dispatch::EditUDPLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                               const std::string& engineId, const LabelMetadata& metadata) {
  return (UseBroker() ? Remote::EditUDPLabel : Local::EditUDPLabel)(view, labelId, userId, engineId,
                                                                    metadata);
}

int32_t Dispatch::RemoveLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                              const LabelMetadata& metadata, const VELTRSecurityData* protection,
                              const std::string& justification) {
  // The callee follows UseBroker, while the kind of reference follows the protection object. The
  // string does not say which kind it is, so the two must agree: a handler id means something to
  // the remote side only.
  return (UseBroker() ? Remote::RemoveLabel : Local::RemoveLabel)(
      view, userId, engineId, metadata, ReferenceTo(protection), justification);
}

// The label id comes after the engine id here, but before the user id in ApplyLabel. All of them
// are strings, so the compiler would not notice a swap.
int32_t Dispatch::UpdateLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                              const std::string& labelId, const LabelMetadata& metadata,
                              const VELTRSecurityData* protection,
                              const std::string& justification) {
  return (UseBroker() ? Remote::UpdateLabel : Local::UpdateLabel)(
      view, userId, engineId, labelId, metadata, ReferenceTo(protection), justification);
}

// Yet another order: user, label, engine.
int32_t Dispatch::CheckIfLabelHasEncryption(const std::string& userId, const std::string& labelId,
                                            const std::string& engineId) {
  return (UseBroker() ? Remote::CheckIfLabelHasEncryption : Local::CheckIfLabelHasEncryption)(
      userId, labelId, engineId);
}

// The answer comes back through `labelId`, which is not cleared here beforehand.
void Dispatch::GetMIPLabelId(const std::string& userId, const LabelMetadata& metadata,
                             const std::string& engineId, std::string& labelId,
                             bool reportProtected) {
  if (UseBroker()) {
    // The third argument is 0 for the remote side and a null pointer for the local one, so the two
    // calls are written out instead of sharing one argument list.
    Remote::GetMIPLabelIdRemote(userId, metadata, 0, engineId, labelId, reportProtected);
  } else {
    Local::GetMIPLabelIdLocal(userId, metadata, nullptr, engineId, labelId, reportProtected);
  }
}

LabelNameChain Dispatch::GetSensitivityLabelNameHierarchyFromLabelMetadata(
    const std::string& userId, const LabelMetadata& metadata, const std::string& engineId) {
  // Written out for the same reason as in GetMIPLabelId: the third argument differs between the
  // sides.
  if (UseBroker()) {
    return Remote::GetSensitivityLabelNameHierarchyFromLabelMetadataRemote(userId, metadata, 0,
                                                                           engineId);
  }
  return Local::GetSensitivityLabelNameHierarchyFromLabelMetadataLocal(userId, metadata, nullptr,
                                                                       engineId);
}

// `labels` is handed on as it comes; a caller that reuses a vector cannot count on this function
// to empty it.
void Dispatch::GetSensitivityLabelsData(const std::string& userId, const std::string& engineId,
                                        std::vector<LabelInfo>& labels) {
  (UseBroker() ? Remote::GetSensitivityLabelsDataRemote : Local::GetSensitivityLabelsDataLocal)(
      userId, engineId, labels);
}

// The return value is the callee's code, passed on unchanged, and the answer itself is in
// `required`. No default is set here, so a caller should give it a value first.
int32_t Dispatch::IsLabellingRequired(const std::string& contentFormat, QSBool& required,
                                      const std::string& userId, const std::string& engineId) {
  return (UseBroker() ? Remote::IsLabellingRequiredRemote : Local::IsLabellingRequiredLocal)(
      contentFormat, required, userId, engineId);
}

// `labelId` is an output here, whereas ApplyLabel and UpdateLabel take a label id as input.
int32_t Dispatch::ShowDefaultLabel(const std::string& contentFormat, std::string& labelId,
                                   const std::string& userId, const std::string& engineId) {
  return (UseBroker() ? Remote::ShowDefaultLabelRemote : Local::ShowDefaultLabelLocal)(
      contentFormat, labelId, userId, engineId);
}

// There is no return code, so the outcome has to be read from `url`, which comes first in the
// argument list.
void Dispatch::FetchCustomURL(std::string& url, const std::string& userId,
                              const std::string& engineId) {
  (UseBroker() ? Remote::FetchCustomURLRemote : Local::FetchCustomURLLocal)(url, userId, engineId);
}

}  // namespace veltr

#include "security/security_data.h"

#include <exception>
#include <optional>
#include <utility>

#include "auth/auth_delegate.h"
#include "auth/identity.h"
#include "base/engine_ids.h"
#include "base/log.h"
#include "base/preferences.h"
#include "host/tables.h"
#include "metadata/label_metadata.h"
#include "platform/mipns/error.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/dig_sig.h"
#include "platform/os/system.h"
#include "security/error_alerts.h"
#include "security/events.h"
#include "security/session_progress.h"

namespace veltr {
namespace {

// Tells the host that the document is being authorised.
class BusyScope {
 public:
  explicit BusyScope(PDDoc document)
      : document_(document), before_(gCoreToolHFT->documents.ExchangeBusyState(document, kBusy)) {}
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  ~BusyScope() { gCoreToolHFT->documents.ExchangeBusyState(document_, before_); }

 private:
  static constexpr int32_t kBusy = 1;

  const PDDoc document_;
  const int32_t before_;
};

}  // namespace

bool VELTRSecurityData::Authorize(PDDoc document) {
  // Protection that is not saved yet keeps its licence. A second one would have another key, and
  // would lack the expiry of user-defined rights, which only the first was told.
  if (publishingLicense.empty() && HasSession()) {
    const std::vector<uint8_t> issued = GetPublishingLicense();
    publishingLicense.assign(issued.begin(), issued.end());
  }
  state_.openFailed = false;
  ReleaseSession();
  state_.signatureFlag = gDigSigPrivHFT->IsOpenForSignatureCheck(document);
  VELTRUtils::SetUserIdDialogShown(false);

  const AuthorizationProgress progress;
  if (!state_.signatureFlag) progress.Begin();
  return InitSession(document, /*mayPrompt=*/true, /*showProgress=*/true);
}

bool VELTRSecurityData::InitSession(PDDoc document, bool mayPrompt, bool showProgress) {
  LogStep("");
  if (!HasSession() && !mayPrompt && !state_.signatureFlag) return false;
  VELTRUtils::LoadSaveCredentialsVal();
  if (state_.openFailed) return false;
  if (HasSession()) return true;
  if (!HasSource() && !variant_.identifiesWithoutSource) return true;

  LogStep(" Checking for UserID");
  std::string userId;
  if (!VELTRUtils::GetUserID(userId, mayPrompt, /*emailDialogFlag=*/true)) {
    RecordFileEvent(R"({"RMSUsernameUnknown":1})");
    return false;
  }
  LogStep(" Got user id : ", userId);

  const SessionProgress progress(showProgress && !state_.signatureFlag);
  progress.UserIdentified();
  if (!HasSource()) return true;

  AttemptSession(document, userId, mayPrompt, progress);
  if (HasSession()) RecordFileEvent(R"({"ProtectionHandlerSuccess":"Success"})");
  state_.openFailed = !HasSession() && mayPrompt;
  return !state_.openFailed;
}

void VELTRSecurityData::AttemptSession(PDDoc document, const std::string& userId, bool mayPrompt,
                                       const SessionProgress& progress) {
  try {
    const BusyScope busy(document);
    VELTRUtils::SetMainThreadId(os::CurrentThreadId());
    OpenFromSource(userId);
    progress.SessionObtained();
    if (HasSession()) CompleteSession(document, userId);
    progress.Finished();
  } catch (const mipns::Error& error) {
    ReleaseSession();
    RecordFileEvent(error);
    if (mayPrompt) ShowMipErrorAlert(*this, document, error);
  } catch (const std::exception&) {
    ReleaseSession();
    ShowErrorAlert(document, IDS_Err_USER_AUTHENTICATION_FAILED);
  } catch (...) {
    ReleaseSession();  // The next call would take half a session for a whole one.
    throw;
  }
}

bool VELTRSecurityData::HasSource() const {
  return !publishingLicense.empty() || !templateId.empty() || !userRights.empty();
}

void VELTRSecurityData::OpenFromSource(const std::string& userId) {
  const std::string engineId = GetSavedEngineId(Side::kProtection);
  LogStep(" Got Protection Engine Id : ", engineId);
  if (!publishingLicense.empty()) {
    OpenFromLicense(userId, engineId);
  } else if (!templateId.empty()) {
    OpenFromTemplate(userId, engineId);
  } else {
    OpenFromUserRights(userId, engineId);
  }
  state_.rightsComputed = false;
  if (HasSession()) templateId = GetSessionTemplateId();
}

void VELTRSecurityData::CompleteSession(PDDoc document, const std::string& userId) {
  if (VELTRUtils::IsPolicyAuthenticationEnabled()) RefreshLabel(document, userId);
  if (VELTRUtils::GetSaveCredentialsVal()) StoreEngineIds();
}

void VELTRSecurityData::RefreshLabel(PDDoc document, const std::string& userId) {
  labelMetadata.clear();
  labelNames.clear();
  FillLabelMetadataCache(*this, document, /*search=*/true);  // Unreadable counts as unlabelled.
  if (HasSession()) labelNames = QueryLabelNames(userId, GetSavedEngineId(Side::kPolicy));
}

void VELTRSecurityData::ReleaseSession() {
  state_.rightsComputed = false;
  DropSession();
}

Permission VELTRSecurityData::CheckPermission(PDDoc document, uint32_t objectKind,
                                              uint32_t operation) {
  if (!InitSession(document, /*mayPrompt=*/false, /*showProgress=*/true))
    return Permission::kDenied;
  return EvaluatePermission(objectKind, operation);
}

Permission VELTRSecurityData::EvaluatePermission(uint32_t objectKind, uint32_t operation) {
  if (!state_.rightsComputed) {
    state_.rights = ComputeRights();
    state_.rightsComputed = true;
  }
  UsageRights rights = state_.rights;
  if (state_.signatureFlag) rights.canEdit = false;
  return LookUpPermission(rights, objectKind, operation);
}

UsageRights VELTRSecurityData::ComputeRights() const {
  if (!HasSession()) return {};
  if (CanCheckRights() && HasRight("OWNER")) return kOwnerRights;
  return DeriveUsageRights([this](const char* right) { return HasRight(right); });
}

void VELTRSecurityData::LogStep(std::string_view step, std::string_view value) const {
  WriteLogLine(variant_.className, "::InitSession", step, value);
}

bool FillLabelMetadataCache(VELTRSecurityData& data, PDDoc document, bool search) {
  if (!data.labelMetadata.empty()) return true;
  const PDDoc related = FindRelatedDocument(document, search);
  std::optional<LabelMetadata> metadata = ReadLabelMetadata(related ? related : document);
  if (metadata) data.labelMetadata = std::move(*metadata);
  return metadata.has_value();
}

}  // namespace veltr

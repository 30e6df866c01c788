// The entries of the exported table. Their callers are other components of the host, so each one
// closes its own frame and turns what went wrong into its result.

#include "entry/table_entries.h"

#include <optional>
#include <utility>

#include "auth/credential_store.h"
#include "auth/identity.h"
#include "auth/injected_account.h"
#include "base/engine_ids.h"
#include "base/preferences.h"
#include "base/storage.h"
#include "base/text_lists.h"
#include "entry/c_strings.h"
#include "entry/policy_log.h"
#include "frontend/services.h"
#include "host/frame.h"
#include "host/tables.h"
#include "model/execution_state.h"
#include "model/user_rights.h"
#include "platform/mipns/error.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "resources/localized_strings.h"
#include "security/document_security.h"
#include "security/events.h"

namespace veltr {
namespace {

// What `body` answers. An SDK error is the caller's to handle, and any other is false.
template <typename Body>
bool PassingSdkErrors(Body body) {
  try {
    return TryHostOr(false, body);
  } catch (const mipns::Error&) {
    throw;
  } catch (...) {
    return false;
  }
}

// From the cache of `data`, unless that is null. Nothing when it cannot be read.
std::optional<LabelMetadata> LabelMetadataOf(PDDoc document, VELTRSecurityData* data) {
  if (!data) return VELTRServices::GetDocLabelMetadata(document);
  if (!FillLabelMetadataCache(*data, document, /*search=*/true)) return std::nullopt;
  return data->labelMetadata;
}

bool ForgetSignIns() {
  CCredentialManager& store = CCredentialManager::GetInstance();
  store.deleteCredentials(VELTRUtils::GetCredentialProfileId(Side::kProtection).c_str());
  const bool deleted =
      store.deleteCredentials(VELTRUtils::GetCredentialProfileId(Side::kPolicy).c_str());
  gMorvViewUserInterfaceHFT->preferences.Remove(kSettingsSection, kSaveCredentialsKey);
  RemoveSavedEngineIds();
  return deleted;
}

QSBool HFTClearCredentials() {
  const bool deleted = ContainOr(false, [] {
    RecordEvent("RMSClearCredentials", "Yes");
    const UniqueText question = NewLocalizedText(IDS_CLEAR_CREDENTIALS);
    if (!question) return false;
    const int32_t answer = gMorvViewHFT->alerts.AskYesNo(nullptr, AlertIcon::kQuestion,
                                                         question.get(), /*withCancel=*/false);
    return answer == kAlertYes && ForgetSignIns();
  });
  // Whatever the answer, and also when none could be had.
  Contain(ClearLocalStorageFolders);
  return deleted;
}

// Our security data knows the label, and each label change tells it anew: the data that the
// document will be saved with, else the data that it was opened with. A document that a label has
// only just protected has new data alone, and its packet's label would not be believed of it.
// Without our data, the packet tells the label.
void CollectDocLabelNames(PDDoc document, char** names, int32_t& count) {
  const VELTRSecurityData* const data = GetDocSecurityData(document, Prefer::kNew);
  const std::string path =
      data ? VELTRUtils::JoinLabelNameHierarchy(data->labelNames)
           : VELTRServices::GetLabelData(
                 VELTRServices::GetDocLabelMetadata(document).value_or(LabelMetadata()));
  if (path.empty()) return;
  names[count] = NewCString(path).release();
  ++count;
}

char** HFTGetDocLabelNames(PDDoc document, int32_t* count) {
  *count = 0;
  if (!document) return nullptr;
  return ContainOr(nullptr, [&] {
    CStringArray names(1);
    Contain([&] { CollectDocLabelNames(document, names.Get(), *count); });
    return names.Release();
  });
}

QSBool HFTApplyLabel(ViewDoc view, const char* labelId) {
  return labelId && PassingSdkErrors([&] { return VELTRServices::ApplyLabel(view, labelId); });
}

QSBool HFTRemoveLabel(ViewDoc view) {
  return PassingSdkErrors([&] { return VELTRServices::RemoveLabel(view); });
}

QSBool HFTUpdateLabel(ViewDoc view, const char* labelId) {
  return labelId && PassingSdkErrors([&] { return VELTRServices::UpdateLabel(view, labelId); });
}

std::vector<LabelInfo> HFTGetSensitivityLabelsData(int32_t* failed) {
  std::vector<LabelInfo> labels;
  if (!Contain([&] { VELTRServices::GetSensitivityLabelsData(labels, *failed); })) *failed = 1;
  return labels;
}

int32_t HFTIsLabellingRequired(QSBool* required) {
  const int32_t result = VELTRServices::IsLabellingRequiredCall(GetFileContentFormat(), *required);
  if (result == 0 && *required) LogMandatoryLabelingStatus();
  return result;
}

int32_t HFTShowDefaultLabel(std::string* labelId) {
  const int32_t result = VELTRServices::ShowDefaultLabelCall(GetFileContentFormat(), *labelId);
  if (result == 0) Contain([&] { LogDefaultLabelDetails(*labelId); });
  return result;
}

std::string HFTFetchCustomURL() {
  static std::string url;
  return ContainOr({}, [] {
    // An empty answer may only mean that nobody has signed in yet.
    if (url.empty()) url = VELTRServices::FetchCustomURL();
    return url;
  });
}

// Only a document that would be saved with our protection is believed to have a label that
// protects.
std::string HFTGetDocLabelId(PDDoc document) {
  return ContainOr({}, [&] {
    const bool isProtected = GetNewDocSecurityData(document) != nullptr;
    return VELTRServices::GetMIPLabelId(
        GetEffectiveLabelMetadata(document).value_or(LabelMetadata()), isProtected);
  });
}

void HFTListUserIdsUDP(ViewDoc view, char** userId, char** expiry, QSBool* mayExtract,
                       QSBool* mayPrint, char*** users, char*** levels, int64_t* count,
                       int32_t* failed) {
  const bool listed = ContainOr(false, [&] {
    const VELTRSecurityData* const data =
        GetDocSecurityData(gMorvViewHFT->views.GetDocument(view), Prefer::kNew);
    const auto listing = data ? VELTRServices::ListUserIdsUDPCall(*data) : std::nullopt;
    if (!listing) return false;

    // Everything is allocated before anything is handed out.
    auto userIdText = NewCString(listing->userId);
    auto expiryText = NewCString(listing->expiry);
    CStringArray userTexts(listing->roles.size());
    CStringArray levelTexts(listing->roles.size());
    for (size_t i = 0; i < listing->roles.size(); ++i) {
      userTexts.Get()[i] = NewCString(listing->roles[i].user).release();
      levelTexts.Get()[i] = NewCString(listing->roles[i].role).release();
    }

    *userId = userIdText.release();
    if (!listing->expiry.empty()) *expiry = expiryText.release();
    if (listing->roles.empty()) return true;
    *mayExtract = listing->mayExtract;
    *mayPrint = listing->mayPrint;
    *users = userTexts.Release();
    *levels = levelTexts.Release();
    *count = static_cast<int64_t>(listing->roles.size());
    return true;
  });
  if (!listed) *failed = 1;
}

QSBool HFTAddLabelMetadataToXMP(PDDoc target, PDDoc document) {
  return ContainOr(false, [&] {
    PdfxProperties properties;
    if (VELTRSecurityData* const data = GetDocSecurityData(document, Prefer::kNew)) {
      const std::optional<LabelMetadata> metadata = LabelMetadataOf(document, data);
      if (!metadata) return false;
      for (const auto& entry : *metadata) properties.emplace_back(entry.key, entry.value);
    }
    return WritePdfxProperties(target, properties);
  });
}

int32_t HFTIsUDPLabel(const char* labelId) {
  return labelId && PassingSdkErrors([&] { return VELTRServices::IsUDPLabel(labelId); });
}

QSBool HFTEditMIPUDPLabel(ViewDoc view, const char* labelId, const char* expiry, QSBool mayExtract,
                          QSBool mayPrint, const char* const* users, const char* const* levels,
                          int64_t count, QSBool confirmed) {
  return labelId && VELTRServices::EditMIPUDPLabel(view, labelId, expiry, mayExtract, mayPrint,
                                                   users, levels, count, confirmed);
}

void HFTSetUserAccount(const char* userId, const char* policyToken, const char* protectionToken,
                       const char* protectionCommonToken) {
  Contain([&] {
    VELTRUtils::SetSessionUserID(userId ? userId : "");
    InjectedAccount& account = InjectedAccount::GetInstance();
    account.SetInjected();
    account.SetPolicyAccessToken(policyToken);
    account.SetProtectionAccessToken(protectionToken);
    account.SetProtectionCommonAccessToken(protectionCommonToken);
  });
}

void HFTClearUDPUserList() { GetAdhocRightsStore().Clear(); }

}  // namespace

constinit const VELTRTable VELTRHFT = {
    .ClearCredentials = HFTClearCredentials,
    .GetDocLabelNames = HFTGetDocLabelNames,
    .ApplyLabel = HFTApplyLabel,
    .RemoveLabel = HFTRemoveLabel,
    .UpdateLabel = HFTUpdateLabel,
    .GetSensitivityLabelsData = HFTGetSensitivityLabelsData,
    .IsLabellingRequired = HFTIsLabellingRequired,
    .ShowDefaultLabel = HFTShowDefaultLabel,
    .FetchCustomURL = HFTFetchCustomURL,
    .GetDocLabelId = HFTGetDocLabelId,
    .ListUserIdsUDP = HFTListUserIdsUDP,
    .AddLabelMetadataToXMP = HFTAddLabelMetadataToXMP,
    .IsUDPLabel = HFTIsUDPLabel,
    .EditMIPUDPLabel = HFTEditMIPUDPLabel,
    .SetUserAccount = HFTSetUserAccount,
    .ClearUDPUserList = HFTClearUDPUserList,
};

}  // namespace veltr

#include "auth/identity.h"

#include <utility>

#include "auth/credential_store.h"
#include "base/log.h"
#include "base/preferences.h"
#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/qs_extra.h"
#include "resources/localized_strings.h"
#include "ui/progress_monitor.h"

namespace veltr::VELTRUtils {
namespace {

std::string gSessionUserId;
bool gUserIdDialogShown = false;
bool gSaveCredentials = false;

std::string Logged(std::string userId) {
  WriteLogLine("VELTRUtils::UserID : ", userId);
  return userId;
}

std::string SavedEmail(Side side) {
  return GetSavedCredentials(side).value_or(CredentialRecord()).emailId;
}

}  // namespace

bool GetUserID(std::string& userId, bool allowDialog, bool emailDialogFlag) {
  WriteLogLine("VELTRUtils::GetUserID");
  userId = getUserIdViaSessionUserId();
  if (userId.empty()) userId = getUserIdViaSavedCredentials();
  if (userId.empty() && allowDialog) {
    SetUserIdDialogShown(true);
    if (ProgressMonitorHelper& progress = GetProgressMonitorHelper(); progress.IsActive()) {
      progress.SetText(NewLocalizedText(IDS_PROGMON_STAGE1).get());
    }
    userId = getUserIdViaUI(emailDialogFlag);
  }
  if (userId.empty()) return false;
  SetSessionUserID(userId);
  return true;
}

std::string getUserIdViaSessionUserId() {
  WriteLogLine("VELTRUtils::getUserIdViaSessionUserId");
  return Logged(gSessionUserId);
}

std::string getUserIdViaSavedCredentials() {
  WriteLogLine("VELTRUtils::getUserIdViaSavedCredentials");
  const std::string email = SavedEmail(Side::kProtection);
  return Logged(email.empty() ? SavedEmail(Side::kPolicy) : email);
}

std::string getUserIdViaUI(bool emailDialogFlag) {
  WriteLogLine("VELTRUtils::getUserIdViaUI");
  const CabinetOps& cabinets = gQSExtraHFT->cabinets;
  const UniqueCabinet request = NewCabinet();
  cabinets.PutInt(request.get(), "DialogType", 0);
  cabinets.PutBool(request.get(), "EmailDialogString", emailDialogFlag);

  const UniqueCabinet answer(gMorvViewUserInterfaceHFT->accountDialogs.AskForEmail(request.get()));
  std::string userId = Logged(GetStringCopy(answer.get(), "EMAILID"));
  const bool save = cabinets.GetBool(answer.get(), "SAVECREDENTIALS", false);
  // Only signing out switches the preference off again.
  if (save) {
    gMorvViewUserInterfaceHFT->preferences.SetBool(kSettingsSection, kSaveCredentialsKey, true);
  }
  WriteLogLine("VELTRUtils::saveCredentialsPref : ", save);
  return userId;
}

void SetSessionUserID(std::string userId) {
  WriteLogLine("VELTRUtils::Setting user id : ", userId);
  gSessionUserId = std::move(userId);
}

void ClearSessionUserID() {
  WriteLogLine("VELTRUtils::ClearSessionUserID");
  gSessionUserId.clear();
}

bool GetUserIdDialogShown() { return gUserIdDialogShown; }

void SetUserIdDialogShown(bool shown) { gUserIdDialogShown = shown; }

void LoadSaveCredentialsVal() {
  WriteLogLine("VELTRUtils::LoadSaveCredentialsVal");
  gSaveCredentials = GetBoolPreference(kSettingsSection, kSaveCredentialsKey, false);
}

bool GetSaveCredentialsVal() { return gSaveCredentials; }

}  // namespace veltr::VELTRUtils

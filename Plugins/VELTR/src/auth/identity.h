// Who the user is, and whether they want their credentials saved. Main thread only.
#pragma once

#include <string>

namespace veltr::VELTRUtils {

// The user of this session, else the one of the saved credentials, else, with `allowDialog`, the
// one entered in the e-mail dialog, whose wording `emailDialogFlag` selects. Whoever is found
// becomes the user of the session. False, and an empty `userId`, when there is nobody.
bool GetUserID(std::string& userId, bool allowDialog, bool emailDialogFlag);

// Its three sources; each may answer an empty text.
std::string getUserIdViaSessionUserId();
std::string getUserIdViaSavedCredentials();
std::string getUserIdViaUI(bool emailDialogFlag);

void SetSessionUserID(std::string userId);
void ClearSessionUserID();

// Set when GetUserID turns to the dialog, whatever the user answers.
bool GetUserIdDialogShown();
void SetUserIdDialogShown(bool shown);

// The preference "SaveCredentials", as it was when it was last loaded.
void LoadSaveCredentialsVal();
bool GetSaveCredentialsVal();

}  // namespace veltr::VELTRUtils

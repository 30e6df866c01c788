// What the host does for a plug-in that works in a user's name: it keeps credentials, signs in,
// and asks the user.
#pragma once

#include "platform/morvane/morv_view.h"
#include "platform/morvane/types.h"

// Named stores that outlive the process, each with one record to a profile id.
struct CredentialStoreOps {
  QSBool (*Exists)(const char* store);
  // The keys of `recordTemplate` are those that a record may have.
  QSBool (*Create)(const char* store, QSCabinet recordTemplate);
  // Keeps a copy of the record's strings. False when the profile has a record already.
  QSBool (*AddRecord)(const char* store, const char* profileId, QSCabinet record);
  // The values come back as texts. The record stays the host's, and lives until the next call of
  // an entry of this group; null when the profile has none.
  QSCabinet (*GetRecord)(const char* store, const char* profileId);
  QSBool (*RemoveRecord)(const char* store, const char* profileId);
};

// A rectangle on the screen, as a cabinet's pointer of type "QVRect32*".
struct QVRect32 {
  int32_t left, top, right, bottom;
};
static_assert(sizeof(QVRect32) == 16);

// All of these block until they are done.
struct WebOps {
  // The OAuth 2.0 authorization-code grant, in a window or in the system's browser. On success
  // `result` holds the strings "responsebody" and "access_token".
  QSBool (*PerformOAuth2Authentication)(QSCabinet endpoints, QSCabinet request,
                                        QSCabinet tokenRequest, QSCabinet result);
  // `options` holds "body" and "isxformurlencoded"; `credentials` holds the secrets that the body
  // carries. The caller closes the response. When nobody answers, both outputs stay as they are.
  void (*MakeWebRequest)(const char* url, const char* method, QSCabinet credentials,
                         QSCabinet options, int32_t* status, QSStream* response);
  // Fetches a page and drops it.
  void (*RequestPage)(const char* url);
};

// The dialogs are modal.
struct AccountDialogOps {
  // The caller destroys the answer. Unless the user cancelled, it holds the string "EMAILID" and
  // the flag "SAVECREDENTIALS".
  QSCabinet (*AskForEmail)(QSCabinet request);
  // Lets `user` choose who may do what with a document of `owner`. The expiry is "MM/DD/YYYY" or
  // null; a level is "Read", "Change", "FullControl" or "Custom". The expiry, both arrays and their
  // `count` strings are blocks on the host heap that the caller frees.
  void (*AskForPermissions)(const char* user, const char* owner, char** expiry, QSBool* extract,
                            QSBool* print, char*** users, char*** levels, int64_t* count,
                            QSBool* confirmed);
  // Why a label is being lowered or removed; empty or null when the user cancelled. The caller
  // releases the text with the C library's free.
  char* (*AskForJustification)();
  // The task that opens the sensitivity-label dialog. It takes no client data.
  HostTaskProc (*GetLabelDialogProc)();
};

/*
 * Logs the call, identifies the user and pairs the user id with the saved policy engine id; the
 * caller gets both or nothing.
 */
#include "frontend/requester.h"

#include "auth/identity.h"
#include "base/log.h"
#include "frontend/services.h"

namespace veltr {

std::optional<Requester> BeginRequest(const char* member, bool emailDialogFlag) {
  WriteLogLine("VELTRServices::", member);
  Requester requester;
  if (!VELTRUtils::GetUserID(requester.userId, /*allowDialog=*/true, emailDialogFlag)) {
    return std::nullopt;
  }
  requester.engineId = VELTRServices::GetSavedPolicyEngineId();
  return requester;
}

}  // namespace veltr

/*
 * Decides whether work goes to the broker process, and sets that process up when the plugin
 * starts.
 */
#include "dispatch/broker_mode.h"

#include "base/preferences.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "remote/services_remote.h"
#include "rpc/connection.h"

namespace veltr {

bool UseBroker() {
  // An existing connection settles the matter; without one, each call in such a sandbox tries the
  // pipe again.
  return gBrokerConnection ||
         (IsSandboxedWithoutWinHTTP() && ConnectBrokerPipe("VELTRPIBroker.exe"));
}

bool StartBrokerIfNeeded() {
  // Having no broker is a success only where none is needed.
  if (!UseBroker()) return !IsSandboxedWithoutWinHTTP();
  VELTRServicesRemote::IsDKEEnabled(
      gMorvViewUserInterfaceHFT->features.IsDoubleKeyEncryptionEnabled());
  VELTRServicesRemote::SetLocale(VELTRUtils::GetMIPLocale());
  return true;
}

}  // namespace veltr

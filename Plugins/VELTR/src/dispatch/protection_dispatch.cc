// The protection rows of VELTRServicesDispatch. Where there is a security data, its variant
// decides.

#include "dispatch/broker_mode.h"
#include "dispatch/services_dispatch.h"
#include "local/cipher_local.h"
#include "local/security_data_local.h"
#include "local/services_local.h"
#include "remote/cipher_remote.h"
#include "remote/security_data_remote.h"
#include "remote/services_remote.h"
#include "rpc/connection.h"
#include "security/document_security.h"

namespace veltr {
namespace {

using CryptStreamHandlerNS::CryptStreamHandler;

// The data's own session decides, not UseBroker, whose answer may have changed since the data was
// made. HandlerOf is reached only when there is no session, for it expects the local variant.
std::unique_ptr<CryptStreamHandler> NewStreamHandler(const VELTRSecurityData& data,
                                                     CryptDirection direction) {
  if (const BrokerSession* session = VELTRSecurityDataRemote::SessionOf(&data)) {
    return std::make_unique<CryptStreamHandlerNS::CryptStreamHandlerRemote>(*session, direction);
  }
  return std::make_unique<CryptStreamHandlerNS::CryptStreamHandlerLocal>(
      VELTRSecurityDataLocal::HandlerOf(data), direction);
}

// The common path of DecryptString and EncryptString, which differ in direction only.
// `destination` and `length` pass through untouched, so whatever the callee requires of the buffer
// binds the caller directly.
bool DispatchString(char* destination, int64_t& length, std::string_view source,
                    const VELTRSecurityData& data, CryptDirection direction) {
  if (const BrokerSession* session = VELTRSecurityDataRemote::SessionOf(&data)) {
    return VELTRServicesRemote::CryptStringRemote(destination, length, source, direction, *session);
  }
  return VELTRUtils::CryptStringLocal(destination, length, source, direction,
                                      VELTRSecurityDataLocal::HandlerOf(data));
}

}  // namespace

std::unique_ptr<VELTRSecurityData> VELTRServicesDispatch::NewSecurityData() {
  // The variant chosen here lasts for the object's life: the functions below that take a security
  // data look for its session and do not ask UseBroker again.
  if (UseBroker()) return std::make_unique<VELTRSecurityDataRemote>();
  return std::make_unique<VELTRSecurityDataLocal>();
}

// For an object that the caller has released from the unique_ptr of NewSecurityData; one that is
// still held there would be deleted twice. Null does nothing.
void VELTRServicesDispatch::DeleteSecurityData(VELTRSecurityData* data) { delete data; }

void VELTRServicesDispatch::NewDecryptStreamHandler(QSStream filter,
                                                    const VELTRSecurityData& data) {
  // The new handler is passed on as a temporary unique_ptr, so this function keeps no hold on it
  // and has nothing to free.
  InstallCryptStreamProcs(NewStreamHandler(data, CryptDirection::kDecrypt), filter);
}

void VELTRServicesDispatch::NewEncryptStreamHandler(QSStream filter,
                                                    const VELTRSecurityData& data) {
  InstallCryptStreamProcs(NewStreamHandler(data, CryptDirection::kEncrypt), filter);
}

CryptStreamHandler* VELTRServicesDispatch::StreamHandlerFromClientData(void* clientData) {
  return CryptStreamHandlerNS::StreamHandlerFromClientData(clientData);
}

VELTRSecurityData* VELTRServicesDispatch::SecurityDataFromHostPointer(void* hostPointer) {
  // The qualifier is needed: the bare name would find this member function first, and the call
  // would recurse without end.
  return veltr::SecurityDataFromHostPointer(hostPointer);
}

bool VELTRServicesDispatch::DecryptString(char* destination, int64_t& length,
                                          std::string_view source, const VELTRSecurityData& data) {
  return DispatchString(destination, length, source, data, CryptDirection::kDecrypt);
}

bool VELTRServicesDispatch::EncryptString(char* destination, int64_t& length,
                                          std::string_view source, const VELTRSecurityData& data) {
  return DispatchString(destination, length, source, data, CryptDirection::kEncrypt);
}

bool VELTRServicesDispatch::IsAccessTokenEmpty() {
  // No security data is at hand to tell the side, so the mode of the process decides.
  return UseBroker() ? VELTRServicesRemote::IsProtectionTokenEmptyRemote()
                     : VELTRServicesLocal::IsProtectionTokenEmptyLocal();
}

void VELTRServicesDispatch::ListUserIdsUDP(const VELTRSecurityData& data, std::string& owner,
                                           std::vector<mipns::UserRights>& rights,
                                           int64_t& expiry) {
  // The remote side gets only the handler id, which stands for the protection in the broker; the
  // local side works on the object itself. Either way `owner`, `rights` and `expiry` are passed on
  // by the caller's reference.
  if (const BrokerSession* session = VELTRSecurityDataRemote::SessionOf(&data)) {
    VELTRServicesRemote::ListUserIdsUDPRemote(session->HandlerId(), owner, rights, expiry);
  } else {
    VELTRServicesLocal::ListUserIdsUDPLocal(data, owner, rights, expiry);
  }
}

void VELTRServicesDispatch::PerformPluginUnloadProcessing() {
  // Not UseBroker, which would start a broker only to stop it.
  if (gBrokerConnection) {
    VELTRServicesRemote::PerformPluginUnloadProcessing();
  } else {
    // Also taken when a sandboxed process needed a broker but has no connection to one.
    VELTRServicesLocal::PerformPluginUnloadProcessing();
  }
}

}  // namespace veltr

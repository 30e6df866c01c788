#include "dispatch/services_dispatch.h"
#include "local/cipher_local.h"
#include "local/security_data_local.h"
#include "local/services_local.h"

namespace veltr {
namespace {

using CryptStreamHandlerNS::CryptStreamHandler;

std::unique_ptr<CryptStreamHandler> NewStreamHandler(const VELTRSecurityData& data,
                                                     CryptDirection direction) {
  return std::make_unique<CryptStreamHandlerNS::CryptStreamHandlerLocal>(
      SessionCipherLocal(VELTRSecurityDataLocal::HandlerOf(data)), direction);
}

bool DispatchString(char* destination, int64_t& length, std::string_view source,
                    const VELTRSecurityData& data, CryptDirection direction) {
  return VELTRUtils::CryptStringLocal(destination, length, source, direction,
                                      VELTRSecurityDataLocal::HandlerOf(data));
}

}  // namespace

std::unique_ptr<VELTRSecurityData> VELTRServicesDispatch::NewSecurityData() {
  return std::make_unique<VELTRSecurityDataLocal>();
}

void VELTRServicesDispatch::DeleteSecurityData(VELTRSecurityData* data) { delete data; }

void VELTRServicesDispatch::NewDecryptStreamHandler(QSStream filter,
                                                    const VELTRSecurityData& data) {
  InstallCryptStreamProcs(NewStreamHandler(data, CryptDirection::kDecrypt), filter);
}

void VELTRServicesDispatch::NewEncryptStreamHandler(QSStream filter,
                                                    const VELTRSecurityData& data) {
  InstallCryptStreamProcs(NewStreamHandler(data, CryptDirection::kEncrypt), filter);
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
  return VELTRServicesLocal::IsProtectionTokenEmptyLocal();
}

void VELTRServicesDispatch::ListUserIdsUDP(const VELTRSecurityData& data, std::string& owner,
                                           std::vector<mipns::UserRights>& rights,
                                           int64_t& expiry) {
  VELTRServicesLocal::ListUserIdsUDPLocal(data, owner, rights, expiry);
}

void VELTRServicesDispatch::PerformPluginUnloadProcessing() {
  VELTRServicesLocal::PerformPluginUnloadProcessing();
}

}  // namespace veltr

// The protection rows of VELTRServicesRemote.

#include "auth/auth_delegate.h"
#include "base/log.h"
#include "engines/protection_loaders.h"
#include "model/broker_json.h"
#include "remote/broker_sign_in.h"
#include "remote/services_remote.h"
#include "rpc/protection_calls.h"

namespace veltr {
namespace {

using Services = VELTRServicesRemote;

// The SDK in this process is offline, and serves only to read licences.
void LoadOfflineProfile() {
  // The guard covers the whole load and ends with this function. The profile that the loader
  // returns is not kept, since the callers need only that it has been loaded.
  const StWaitingOnMip waiting;
  ProtectionProfileLoaderNS::ProtectionProfileLoader::GetInstance()
      .GetProtectionProfileIfExistsOrLoad();
}

}  // namespace

// Reads the licence here, then lets the broker do the rest in a fixed order: its engine is
// prepared, it says what authentication the licence asks for, a token is obtained for that, and
// the handler is created with the token. An exception at any step leaves no id to return.
BrokerHandlerId Services::CreateProtectionHandlerFromPublishingLicenseRemote(
    std::string_view license, const std::string& userId, const std::string& engineId) {
  if (license.empty()) return 0;
  WriteLogLine("VELTRServicesRemote::CreateProtectionHandlerFromPublishingLicenseRemote");
  // Must come before the licence is parsed, because the SDK in this process does the parsing.
  LoadOfflineProfile();
  // The bytes are copied for the SDK, so the caller's view need not outlive this statement. `info`
  // keeps the parsed licence alive for both broker calls below, which get only a bare pointer.
  const auto info =
      mipns::ProtectionProfile::GetPublishingLicenseInfo({license.begin(), license.end()});
  RpcCallPrepareProtectionEngine(userId, engineId);
  const std::string token = ObtainBrokerToken(
      Side::kProtection,
      RpcCallGetProtectionAuthInfoFromPublishingLicense(info.get(), userId, engineId));
  return RpcCallCreateProtectionHandlerFromPublishingLicense(info.get(), userId, engineId, token);
}

BrokerHandlerId Services::CreateProtectionHandlerFromTemplateIdRemote(const std::string& templateId,
                                                                      const std::string& userId,
                                                                      const std::string& engineId) {
  // Answered before anything is loaded or sent. VELTRSecurityDataRemote turns this 0 into a
  // BrokerFailure.
  if (templateId.empty()) return 0;
  WriteLogLine("VELTRServicesRemote::CreateProtectionHandlerFromTemplateIdRemote");
  LoadOfflineProfile();
  RpcCallPrepareProtectionEngine(userId, engineId);
  const std::string token = ObtainBrokerToken(
      Side::kProtection, RpcCallGetProtectionAuthInfoFromTemplateId(templateId, userId, engineId));
  return RpcCallCreateProtectionHandlerFromTemplateId(templateId, userId, engineId, token);
}

// Takes no rights as a parameter, so the caller must have lent them to the broker first, as
// StUserDefinedRights does during a label change, and they must still be there when the last call
// is made.
BrokerHandlerId Services::CreateProtectionHandlerFromUserRightsRemote(const std::string& userId,
                                                                      const std::string& engineId) {
  WriteLogLine("VELTRServicesRemote::CreateProtectionHandlerFromUserRightsRemote");
  LoadOfflineProfile();
  RpcCallPrepareProtectionEngine(userId, engineId);
  const std::string token = ObtainBrokerToken(
      Side::kProtection, RpcCallGetProtectionAuthInfoFromUserRights(userId, engineId));
  return RpcCallCreateProtectionHandlerFromUserRights(userId, engineId, token);
}

void Services::DeleteProtectionHandlerDataInPIBroker(BrokerHandlerId handler) {
  WriteLogLine("VELTRServicesRemote::DeleteProtectionHandlerDataInPIBroker");
  RpcCallDeleteProtectionHandlerDataInPIBroker(handler);
}

bool Services::CanCheckRightsRemote(BrokerHandlerId handler) {
  // The id 0 stands for no handler, so it is answered here without a trip to the broker.
  return handler != 0 && RpcCallCanCheckRights(handler);
}

bool Services::CheckAccessRightRemote(BrokerHandlerId handler, std::string_view right) {
  return RpcCallCheckAccessRight(handler, right);
}

std::vector<uint8_t> Services::GetPublishingLicenseRemote(BrokerHandlerId handler) {
  return handler != 0 ? RpcCallGetPublishingLicense(handler) : std::vector<uint8_t>();
}

bool Services::IsProtectionTokenEmptyRemote() { return RpcCallIsAccessTokenEmpty(); }

void Services::ListUserIdsUDPRemote(BrokerHandlerId handler, std::string& owner,
                                    std::vector<UserRights>& rights, int64_t& expiry) {
  WriteLogLine("VELTRServicesRemote::ListUserIdsUDPRemote");
  // Leaves all three outputs and the ad-hoc store as they were, so callers should give the outputs
  // sensible values beforehand.
  if (handler == 0) return;
  ParseUserRightsJson(RpcCallListUserIdsUDP(handler), owner, rights, expiry);
  // Comes after the parse, so that an exception there leaves the store's old rights in place. The
  // next label change that lends rights sends these.
  GetAdhocRightsStore().rights = rights;
}

}  // namespace veltr

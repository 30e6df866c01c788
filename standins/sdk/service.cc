#include "standins/sdk/service.h"

#include <optional>
#include <utility>

#include "standins/sdk/errors.h"
#include "standins/tenant/crypto.h"
#include "standins/tenant/identity_provider.h"

namespace standin::sdk {

Service::Service(TenantStore store, bool offlineOnly)
    : store_(std::move(store)), offlineOnly_(offlineOnly) {}

Tenant Service::Connect() const {
  if (offlineOnly_) Throw(ErrorType::kNetwork, "The service cannot be used offline.");
  Tenant tenant = store_.Load();
  if (!tenant.reachable) Throw(ErrorType::kNetwork, "The service cannot be reached.");
  return tenant;
}

std::string Service::Authenticate(const mipns::EngineSettings& engine,
                                  const mipns::OAuth2Challenge& challenge,
                                  const std::shared_ptr<void>& context) const {
  if (!engine.authDelegate) {
    Throw(ErrorType::kBadInput, "The engine has no authentication delegate.");
  }
  mipns::OAuth2Token token;
  if (!engine.authDelegate->AcquireOAuth2Token(engine.identity, challenge, context, token)) {
    Throw(ErrorType::kAuthentication, "Nobody is signed in.");
  }
  const std::optional<std::string> user =
      IdentityProvider(store_).VerifyAccessToken(token.accessToken, challenge.resource);
  if (!user) Throw(ErrorType::kAuthentication, "The service does not accept the sign-in.");
  return *user;
}

void Service::Enrol(mipns::EngineSettings& engine, const char* resource,
                    const std::shared_ptr<void>& context) const {
  constexpr size_t kIdBytes = 18;
  const std::string user = Authenticate(engine, {Connect().authority, resource}, context);
  if (!engine.engineId.empty()) return;
  const std::string digest = Hmac(store_.Key("engine id"), user + " " + resource);
  engine.engineId = EncodeBase64Url(digest.substr(0, kIdBytes));
}

std::string Service::LicenseKey() const { return store_.Key("publishing licence"); }

}  // namespace standin::sdk

#pragma once

#include <memory>
#include <string>

#include "platform/mipns/engine_settings.h"
#include "standins/tenant/tenant_store.h"

namespace standin::sdk {

// The way to the tenant's services, which here is the tenant's folder.
class Service {
 public:
  Service(TenantStore store, bool offlineOnly);

  // The tenant as it is now. Throws kNetwork when it cannot be reached.
  Tenant Connect() const;

  // Challenges the engine's delegate and answers the user of its token, or throws kAuthentication.
  // It may wait for the client's main thread, so it belongs on a worker.
  std::string Authenticate(const mipns::EngineSettings& engine,
                           const mipns::OAuth2Challenge& challenge,
                           const std::shared_ptr<void>& context) const;

  // Authenticates for a new engine and, unless it has one, gives it an id: the same in every run
  // for one user and one resource.
  void Enrol(mipns::EngineSettings& engine, const char* resource,
             const std::shared_ptr<void>& context) const;

  // What licences are sealed with.
  std::string LicenseKey() const;

 private:
  TenantStore store_;
  bool offlineOnly_;
};

}  // namespace standin::sdk

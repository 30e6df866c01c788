#include "standins/sdk/protection_engine.h"

#include <utility>

#include "standins/sdk/errors.h"
#include "standins/sdk/protection_handler.h"
#include "standins/sdk/workers.h"
#include "standins/tenant/crypto.h"

namespace standin::sdk {
namespace {

using mipns::ProtectionHandler;

// One handler creation, as its thread has it.
struct Request {
  std::string Authenticate(const std::string& authority) const {
    return service.Authenticate(engine, {authority, kProtectionResource}, context);
  }

  std::shared_ptr<ProtectionHandler> Consume(const std::string& sealed) const {
    const Tenant tenant = service.Connect();
    const std::string user = Authenticate(ReadAuthority(sealed));
    return NewProtectionHandler(tenant, user, OpenLicense(sealed, service.LicenseKey()), sealed);
  }

  std::shared_ptr<ProtectionHandler> Publish(License license) const {
    const Tenant tenant = service.Connect();
    if (license.userRights.empty() && !tenant.FindTemplate(license.templateId)) {
      Throw(ErrorType::kBadInput, "The protection names neither users nor a known template.");
    }
    license.owner = Authenticate(tenant.authority);
    license.contentKey = RandomKey();
    std::string sealed = SealLicense(license, tenant.authority, service.LicenseKey());
    return NewProtectionHandler(tenant, license.owner, license, std::move(sealed));
  }

  Service service;
  mipns::EngineSettings engine;
  std::shared_ptr<void> context;
};

License DraftLicense(const mipns::ProtectionDescriptor& descriptor) {
  License license;
  if (descriptor.GetProtectionType() == mipns::ProtectionType::kCustom) {
    license.userRights = descriptor.GetUserRights();
  } else {
    license.templateId = descriptor.GetTemplateId();
  }
  if (descriptor.DoesContentExpire()) license.validUntil = descriptor.GetContentValidUntil();
  return license;
}

class TenantProtectionEngine final : public mipns::ProtectionEngine {
 public:
  TenantProtectionEngine(Service service, Settings settings)
      : service_(std::move(service)), settings_(std::move(settings)) {}

  const Settings& GetSettings() const override { return settings_; }

  std::shared_ptr<mipns::AsyncControl> CreateHandlerForConsumptionAsync(
      const ProtectionHandler::ConsumptionSettings& settings,
      std::shared_ptr<ProtectionHandler::Observer> observer,
      std::shared_ptr<void> context) override {
    const std::string sealed(settings.publishingLicense.begin(), settings.publishingLicense.end());
    return Start(std::move(observer), context,
                 [sealed](const Request& request) { return request.Consume(sealed); });
  }

  std::shared_ptr<mipns::AsyncControl> CreateHandlerForPublishingAsync(
      const ProtectionHandler::PublishingSettings& settings,
      std::shared_ptr<ProtectionHandler::Observer> observer,
      std::shared_ptr<void> context) override {
    if (!settings.descriptor) Throw(ErrorType::kBadInput, "The protection has no descriptor.");
    const License draft = DraftLicense(*settings.descriptor);
    return Start(std::move(observer), context,
                 [draft](const Request& request) { return request.Publish(draft); });
  }

 private:
  template <typename Serve>
  std::shared_ptr<mipns::AsyncControl> Start(std::shared_ptr<ProtectionHandler::Observer> observer,
                                             const std::shared_ptr<void>& context,
                                             const Serve& serve) {
    const Request request{service_, settings_, context};
    return workers_.Start(std::move(observer), &ProtectionHandler::Observer::OnCreateHandlerSuccess,
                          &ProtectionHandler::Observer::OnCreateHandlerFailure, context,
                          [serve, request] { return serve(request); });
  }

  Service service_;
  Settings settings_;
  Workers workers_;
};

}  // namespace

std::shared_ptr<mipns::ProtectionEngine> NewProtectionEngine(
    Service service, mipns::ProtectionEngine::Settings settings) {
  return std::make_shared<TenantProtectionEngine>(std::move(service), std::move(settings));
}

}  // namespace standin::sdk

#include "platform/mipns/protection_profile.h"

#include <utility>

#include "standins/sdk/context.h"
#include "standins/sdk/errors.h"
#include "standins/sdk/license.h"
#include "standins/sdk/protection_engine.h"
#include "standins/sdk/workers.h"

namespace standin::sdk {
namespace {

class TenantProtectionProfile final : public mipns::ProtectionProfile {
 public:
  TenantProtectionProfile(Service service, std::shared_ptr<mipns::ConsentDelegate> consent,
                          std::shared_ptr<Observer> observer)
      : service_(std::move(service)),
        consent_(std::move(consent)),
        observer_(std::move(observer)) {}

  std::shared_ptr<mipns::AsyncControl> AddEngineAsync(
      const mipns::ProtectionEngine::Settings& settings, std::shared_ptr<void> context) override {
    const auto add = [service = service_, consent = consent_, settings, context] {
      if (consent->GetConsent(kProtectionResource) != mipns::Consent::kGiven) {
        Throw(ErrorType::kConsentDenied, "Contacting the service was not allowed.");
      }
      mipns::ProtectionEngine::Settings enrolled = settings;
      service.Enrol(enrolled, kProtectionResource, context);
      return NewProtectionEngine(service, std::move(enrolled));
    };
    return workers_.Start(observer_, &Observer::OnAddEngineSuccess, &Observer::OnAddEngineFailure,
                          std::move(context), add);
  }

 private:
  Service service_;
  std::shared_ptr<mipns::ConsentDelegate> consent_;
  std::shared_ptr<Observer> observer_;
  Workers workers_;
};

}  // namespace
}  // namespace standin::sdk

namespace mipns {

namespace sdk = standin::sdk;

std::shared_ptr<AsyncControl> ProtectionProfile::LoadAsync(const Settings& settings,
                                                           std::shared_ptr<void> context) {
  sdk::Context& owner = sdk::Context::Of(settings.mipContext);
  if (!settings.consentDelegate) {
    sdk::Throw(ErrorType::kBadInput, "The profile has no consent delegate.");
  }
  const auto load = [service = owner.GetService(), consent = settings.consentDelegate,
                     observer = settings.observer] {
    return std::make_shared<sdk::TenantProtectionProfile>(service, consent, observer);
  };
  return owner.GetWorkers().Start(settings.observer, &Observer::OnLoadSuccess,
                                  &Observer::OnLoadFailure, std::move(context), load);
}

std::shared_ptr<PublishingLicenseInfo> ProtectionProfile::GetPublishingLicenseInfo(
    const std::vector<uint8_t>& serializedLicense) {
  sdk::CountCall();
  const std::string sealed(serializedLicense.begin(), serializedLicense.end());
  return std::make_shared<PublishingLicenseInfo>(PublishingLicenseInfo{
      serializedLicense, {sdk::ReadAuthority(sealed), standin::kProtectionResource}});
}

std::string ProtectionProfile::GetVersion() { return "1.0.0"; }

}  // namespace mipns

#include "platform/mipns/policy_profile.h"

#include <utility>

#include "standins/sdk/context.h"
#include "standins/sdk/policy_engine.h"
#include "standins/sdk/workers.h"

namespace standin::sdk {
namespace {

class TenantPolicyProfile final : public mipns::PolicyProfile {
 public:
  TenantPolicyProfile(Service service, std::shared_ptr<Observer> observer)
      : service_(std::move(service)), observer_(std::move(observer)) {}

  std::shared_ptr<mipns::AsyncControl> AddEngineAsync(const mipns::PolicyEngine::Settings& settings,
                                                      std::shared_ptr<void> context) override {
    const auto add = [service = service_, observer = observer_, settings, context] {
      mipns::PolicyEngine::Settings enrolled = settings;
      service.Enrol(enrolled, kPolicyResource, context);
      return NewPolicyEngine(service, enrolled, observer);
    };
    return workers_.Start(observer_, &Observer::OnAddEngineSuccess, &Observer::OnAddEngineFailure,
                          std::move(context), add);
  }

 private:
  Service service_;
  std::shared_ptr<Observer> observer_;
  Workers workers_;
};

}  // namespace
}  // namespace standin::sdk

namespace mipns {

std::shared_ptr<AsyncControl> PolicyProfile::LoadAsync(const Settings& settings,
                                                       std::shared_ptr<void> context) {
  standin::sdk::Context& owner = standin::sdk::Context::Of(settings.mipContext);
  const auto load = [service = owner.GetService(), observer = settings.observer] {
    return std::make_shared<standin::sdk::TenantPolicyProfile>(service, observer);
  };
  return owner.GetWorkers().Start(settings.observer, &Observer::OnLoadSuccess,
                                  &Observer::OnLoadFailure, std::move(context), load);
}

}  // namespace mipns

#include "standins/broker/engines.h"

#include <utf8.h>

#include <atomic>
#include <future>
#include <utility>

#include "base/storage.h"
#include "platform/mipns/error.h"
#include "platform/os/folders.h"

namespace standin::broker {
namespace {

using SdkContext = std::shared_ptr<void>;

// One asynchronous call. The SDK's thread fills it in, and leaves it alone once it is done.
struct Operation {
  static Operation& Of(const SdkContext& context) {
    return *static_cast<Operation*>(context.get());
  }

  std::string token;
  std::optional<mipns::OAuth2Challenge> challenge;
  std::shared_ptr<void> result;
  std::optional<mipns::Error> error;
  std::promise<void> done;
};

template <typename Start>
std::shared_ptr<Operation> Run(const std::string& token, const Start& start) {
  auto operation = std::make_shared<Operation>();
  operation->token = token;
  const std::future<void> done = operation->done.get_future();
  start(operation);
  done.wait();
  return operation;
}

template <typename Result, typename Start>
std::shared_ptr<Result> Await(const std::string& token, const Start& start) {
  const std::shared_ptr<Operation> operation = Run(token, start);
  if (operation->error) throw mipns::Error(*operation->error);
  return std::static_pointer_cast<Result>(std::exchange(operation->result, nullptr));
}

template <typename Start>
mipns::OAuth2Challenge ChallengeOf(const Start& start) {
  const std::shared_ptr<Operation> operation = Run("", start);
  if (!operation->challenge) throw mipns::Error(operation->error.value());
  return *operation->challenge;
}

void Succeed(std::shared_ptr<void> result, const SdkContext& context) {
  Operation::Of(context).result = std::move(result);
  Operation::Of(context).done.set_value();
}

void Fail(const std::exception_ptr& error, const SdkContext& context) {
  try {
    std::rethrow_exception(error);
  } catch (const mipns::Error& thrown) {
    Operation::Of(context).error = thrown;
  }
  Operation::Of(context).done.set_value();
}

}  // namespace

class Engines::Callbacks final : public mipns::AuthDelegate,
                                 public mipns::ConsentDelegate,
                                 public mipns::PolicyProfile::Observer,
                                 public mipns::ProtectionProfile::Observer,
                                 public mipns::ProtectionHandler::Observer {
 public:
  bool AcquireOAuth2Token(const mipns::Identity& /*identity*/,
                          const mipns::OAuth2Challenge& challenge, const SdkContext& context,
                          mipns::OAuth2Token& token) override {
    Operation::Of(context).challenge = challenge;
    token.accessToken = Operation::Of(context).token;
    return !token.accessToken.empty();
  }

  // Outside an operation there is no token.
  bool AcquireOAuth2Token(const mipns::Identity& /*identity*/,
                          const mipns::OAuth2Challenge& /*challenge*/,
                          mipns::OAuth2Token& /*token*/) override {
    return false;
  }

  mipns::Consent GetConsent(const std::string& /*address*/) override {
    return mipns::Consent::kGiven;
  }

  void OnLoadSuccess(const std::shared_ptr<mipns::PolicyProfile>& profile,
                     const SdkContext& context) override {
    Succeed(profile, context);
  }
  void OnLoadSuccess(const std::shared_ptr<mipns::ProtectionProfile>& profile,
                     const SdkContext& context) override {
    Succeed(profile, context);
  }
  void OnAddEngineSuccess(const std::shared_ptr<mipns::PolicyEngine>& engine,
                          const SdkContext& context) override {
    Succeed(engine, context);
  }
  void OnAddEngineSuccess(const std::shared_ptr<mipns::ProtectionEngine>& engine,
                          const SdkContext& context) override {
    Succeed(engine, context);
  }
  void OnCreateHandlerSuccess(const Handler& handler, const SdkContext& context) override {
    Succeed(handler, context);
  }

  void OnLoadFailure(const std::exception_ptr& error, const SdkContext& context) override {
    Fail(error, context);
  }
  void OnAddEngineFailure(const std::exception_ptr& error, const SdkContext& context) override {
    Fail(error, context);
  }
  void OnCreateHandlerFailure(const std::exception_ptr& error, const SdkContext& context) override {
    Fail(error, context);
  }

  void OnPolicyChanged(const std::string& /*engineId*/) override { policyChanged = true; }

  std::atomic<bool> policyChanged = false;
};

Engines::Engines() : callbacks_(std::make_shared<Callbacks>()) {}

const std::shared_ptr<mipns::MipContext>& Engines::Context() {
  if (!context_) {
    // The plug-in's log lives in this folder, and counts on an SDK context to make it.
    const std::string folder =
        utf8::utf16to8(os::LocalAppDataFolder().append(veltr::GetLocalStorageSuffix()));
    context_ = mipns::MipContext::CreateWithCustomFeatureSettings(
        {"", "VELTRPIBroker", "1.0"}, folder, mipns::LogLevel::kErrorsOnly, /*offlineOnly=*/false,
        {{mipns::FlightingFeature::kDoubleKey, doubleKeyEncryption}});
  }
  return context_;
}

mipns::EngineSettings Engines::Settings(const Account& account) const {
  return {account.engineId, {account.user}, callbacks_, /*clientData=*/"", locale};
}

mipns::PolicyEngine::Settings Engines::PolicySettings(const Account& account) const {
  return {Settings(account),
          /*loadSensitivityTypes=*/false,
          {{mipns::FunctionalityFilterType::kDoubleKeyTemplates, doubleKeyEncryption},
           {mipns::FunctionalityFilterType::kDoubleKeyUserDefined, doubleKeyEncryption}}};
}

void Engines::LoadProtectionProfile() {
  if (protectionProfile_) return;
  protectionProfile_ = Await<mipns::ProtectionProfile>("", [&](const SdkContext& context) {
    mipns::ProtectionProfile::LoadAsync(
        {Context(), mipns::CacheStorageType::kInMemory, callbacks_, callbacks_}, context);
  });
}

mipns::OAuth2Challenge Engines::ProtectionChallenge(const Account& account) {
  LoadProtectionProfile();
  return ChallengeOf([&](const SdkContext& context) {
    protectionProfile_->AddEngineAsync(Settings(account), context);
  });
}

mipns::ProtectionEngine& Engines::EnsureProtectionEngine(const Account& account,
                                                         const std::string& token) {
  hasProtectionToken_ = !token.empty();
  if (!protectionEngine_) {
    LoadProtectionProfile();
    protectionEngine_ = Await<mipns::ProtectionEngine>(token, [&](const SdkContext& context) {
      protectionProfile_->AddEngineAsync(Settings(account), context);
    });
  }
  return *protectionEngine_;
}

Engines::Handler Engines::Consume(const Account& account, const std::string& token,
                                  std::vector<uint8_t> license) {
  return Await<mipns::ProtectionHandler>(token, [&](const SdkContext& context) {
    EnsureProtectionEngine(account, token)
        .CreateHandlerForConsumptionAsync({std::move(license)}, callbacks_, context);
  });
}

Engines::Handler Engines::Publish(const Account& account, const std::string& token,
                                  std::shared_ptr<mipns::ProtectionDescriptor> descriptor) {
  return Await<mipns::ProtectionHandler>(token, [&](const SdkContext& context) {
    EnsureProtectionEngine(account, token)
        .CreateHandlerForPublishingAsync({std::move(descriptor)}, callbacks_, context);
  });
}

void Engines::LoadPolicyProfile() {
  if (policyProfile_) return;
  policyProfile_ = Await<mipns::PolicyProfile>("", [&](const SdkContext& context) {
    mipns::PolicyProfile::LoadAsync({Context(), mipns::CacheStorageType::kInMemory, callbacks_},
                                    context);
  });
}

mipns::OAuth2Challenge Engines::PolicyChallenge(const Account& account) {
  LoadPolicyProfile();
  return ChallengeOf([&](const SdkContext& context) {
    policyProfile_->AddEngineAsync(PolicySettings(account), context);
  });
}

void Engines::AddPolicyEngine(const Account& account, const std::string& token) {
  LoadPolicyProfile();
  policyEngine_ = Await<mipns::PolicyEngine>(token, [&](const SdkContext& context) {
    policyProfile_->AddEngineAsync(PolicySettings(account), context);
  });
}

bool Engines::IsPolicyChanged() const { return callbacks_->policyChanged; }

void Engines::SetPolicyChanged(bool changed) { callbacks_->policyChanged = changed; }

}  // namespace standin::broker

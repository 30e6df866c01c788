#include "tests/support/sdk_client.h"

#include <future>
#include <sstream>
#include <utility>

#include "standins/sdk/license_descriptor.h"
#include "standins/tenant/identity_provider.h"

namespace test {
namespace {

template <typename T>
using Pointer = const std::shared_ptr<T>&;
using Context = Pointer<void>;
using Outcome = std::promise<std::shared_ptr<void>>;

void Fulfil(Context context, Pointer<void> result) {
  static_cast<Outcome*>(context.get())->set_value(result);
}

void Break(Context context, const std::exception_ptr& error) {
  static_cast<Outcome*>(context.get())->set_exception(error);
}

template <typename Result>
std::shared_ptr<Result> Await(const std::function<void(Context)>& start) {
  const auto outcome = std::make_shared<Outcome>();
  auto future = outcome->get_future();
  start(outcome);
  return std::static_pointer_cast<Result>(future.get());
}

// Every observer and delegate in one.
class Listener final : public mipns::ProtectionProfile::Observer,
                       public mipns::PolicyProfile::Observer,
                       public mipns::ProtectionHandler::Observer,
                       public mipns::ConsentDelegate,
                       public mipns::AuthDelegate {
 public:
  explicit Listener(std::shared_ptr<SdkClient::Callbacks> callbacks)
      : callbacks_(std::move(callbacks)) {}

 private:
  using Failure = const std::exception_ptr&;

  void OnLoadSuccess(Pointer<mipns::ProtectionProfile> r, Context c) override { Fulfil(c, r); }
  void OnLoadSuccess(Pointer<mipns::PolicyProfile> r, Context c) override { Fulfil(c, r); }
  void OnAddEngineSuccess(Pointer<mipns::ProtectionEngine> r, Context c) override { Fulfil(c, r); }
  void OnAddEngineSuccess(Pointer<mipns::PolicyEngine> r, Context c) override { Fulfil(c, r); }
  void OnCreateHandlerSuccess(const SdkClient::Handler& r, Context c) override { Fulfil(c, r); }
  void OnLoadFailure(Failure error, Context c) override { Break(c, error); }
  void OnAddEngineFailure(Failure error, Context c) override { Break(c, error); }
  void OnCreateHandlerFailure(Failure error, Context c) override { Break(c, error); }

  void OnPolicyChanged(const std::string& engineId) override {
    callbacks_->policyChanged(engineId);
  }
  mipns::Consent GetConsent(const std::string&) override { return callbacks_->consent; }

  using AuthDelegate::AcquireOAuth2Token;
  bool AcquireOAuth2Token(const mipns::Identity&, const mipns::OAuth2Challenge& challenge,
                          mipns::OAuth2Token& token) override {
    token.accessToken = callbacks_->token(challenge);
    return !token.accessToken.empty();
  }

  std::shared_ptr<SdkClient::Callbacks> callbacks_;
};

std::string IssueLicense(const std::string& owner,
                         Pointer<mipns::ProtectionDescriptor> descriptor) {
  const std::vector<uint8_t> bytes =
      SdkClient(owner).Publish(descriptor)->GetSerializedPublishingLicense();
  return {bytes.begin(), bytes.end()};
}

}  // namespace

std::string LicenseByTemplate(const std::string& owner, const std::string& templateId) {
  return IssueLicense(owner, Describe(templateId));
}

std::string LicenseByUserRights(const std::string& owner,
                                const std::vector<mipns::UserRights>& rights,
                                mipns::TimePoint validUntil) {
  return IssueLicense(owner, Describe(rights, validUntil));
}

std::string Protect(const mipns::ProtectionHandler& handler, std::string_view plain) {
  const auto output = std::make_shared<std::ostringstream>();
  const auto stream = handler.CreateProtectedStream(mipns::CreateStreamFromStdStream(output), 0, 0);
  stream->Write(plain);
  stream->Flush();
  return std::move(*output).str();
}

std::string Unprotect(const mipns::ProtectionHandler& handler, const std::string& sealed) {
  const auto input = mipns::CreateStreamFromStdStream(std::make_shared<std::istringstream>(sealed));
  const auto stream = handler.CreateProtectedStream(input, 0, input->Size());
  std::string plain(stream->Size(), '\0');
  plain.resize(stream->Read(plain));
  return plain;
}

std::shared_ptr<mipns::ProtectionDescriptor> Describe(const std::string& templateId) {
  standin::sdk::License terms;
  terms.templateId = templateId;
  return std::make_shared<standin::sdk::LicenseDescriptor>(terms);
}

std::shared_ptr<mipns::ProtectionDescriptor> Describe(const std::vector<mipns::UserRights>& rights,
                                                      mipns::TimePoint validUntil) {
  standin::sdk::License terms;
  terms.userRights = rights;
  terms.validUntil = validUntil;
  return std::make_shared<standin::sdk::LicenseDescriptor>(terms);
}

SdkClient::SdkClient(const std::string& user, bool offlineOnly) : user_(user) {
  SignInAs(user);
  const std::u8string storage =
      (standin::TenantStore::FromEnvironment().Folder() / "client").u8string();
  context_ = mipns::MipContext::Create({"id", "Test", "1"}, {storage.begin(), storage.end()},
                                       mipns::LogLevel::kNormal, offlineOnly);

  const auto listener = std::make_shared<Listener>(callbacks_);
  const auto cache = mipns::CacheStorageType::kOnDisk;
  protectionProfile_ = Await<mipns::ProtectionProfile>([&](Context context) {
    mipns::ProtectionProfile::LoadAsync({context_, cache, listener, listener}, context);
  });
  policyProfile_ = Await<mipns::PolicyProfile>([&](Context context) {
    mipns::PolicyProfile::LoadAsync({context_, cache, listener}, context);
  });
}

void SdkClient::SignInAs(const std::string& user) {
  const standin::IdentityProvider provider(standin::TenantStore::FromEnvironment());
  callbacks_->token = [provider, user](const mipns::OAuth2Challenge& challenge) {
    return provider.IssueAccessToken(user, challenge.resource);
  };
}

std::shared_ptr<mipns::ProtectionEngine> SdkClient::AddProtectionEngine(
    const std::string& engineId) {
  return Await<mipns::ProtectionEngine>([&](Context context) {
    protectionProfile_->AddEngineAsync(NewEngineSettings(engineId), context);
  });
}

std::shared_ptr<mipns::PolicyEngine> SdkClient::AddPolicyEngine(const std::string& engineId) {
  return Await<mipns::PolicyEngine>([&](Context context) {
    policyProfile_->AddEngineAsync({NewEngineSettings(engineId), false, {}}, context);
  });
}

SdkClient::Handler SdkClient::Publish(Pointer<mipns::ProtectionDescriptor> descriptor) {
  return Await<mipns::ProtectionHandler>([&](Context context) {
    Engine().CreateHandlerForPublishingAsync({descriptor}, std::make_shared<Listener>(callbacks_),
                                             context);
  });
}

SdkClient::Handler SdkClient::Consume(std::string_view license) {
  return Await<mipns::ProtectionHandler>([&](Context context) {
    Engine().CreateHandlerForConsumptionAsync({{license.begin(), license.end()}},
                                              std::make_shared<Listener>(callbacks_), context);
  });
}

mipns::EngineSettings SdkClient::NewEngineSettings(const std::string& engineId) const {
  mipns::EngineSettings settings;
  settings.engineId = engineId;
  if (engineId.empty()) settings.identity.email = user_;
  settings.authDelegate = std::make_shared<Listener>(callbacks_);
  return settings;
}

mipns::ProtectionEngine& SdkClient::Engine() {
  if (!engine_) engine_ = AddProtectionEngine();
  return *engine_;
}

}  // namespace test

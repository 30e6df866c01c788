// The stand-in SDK used directly, on the tenant that the environment names.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mipns/policy_profile.h"
#include "platform/mipns/protection_profile.h"

namespace test {

// The bytes of a publishing licence that `owner` has just been issued.
std::string LicenseByTemplate(const std::string& owner, const std::string& templateId);
std::string LicenseByUserRights(const std::string& owner,
                                const std::vector<mipns::UserRights>& rights,
                                mipns::TimePoint validUntil = {});

// A whole content through a protected stream; no length is put in front or taken off.
std::string Protect(const mipns::ProtectionHandler& handler, std::string_view plain);
std::string Unprotect(const mipns::ProtectionHandler& handler, const std::string& sealed);

std::shared_ptr<mipns::ProtectionDescriptor> Describe(const std::string& templateId);
std::shared_ptr<mipns::ProtectionDescriptor> Describe(const std::vector<mipns::UserRights>& rights,
                                                      mipns::TimePoint validUntil = {});

// Waits for each asynchronous operation, and rethrows its error.
class SdkClient {
 public:
  using Handler = std::shared_ptr<mipns::ProtectionHandler>;

  // What the SDK's threads call. Replace them before the operation that is to use them.
  struct Callbacks {
    // Empty to refuse.
    std::function<std::string(const mipns::OAuth2Challenge&)> token;
    std::function<void(const std::string& engineId)> policyChanged = [](const std::string&) {};
    mipns::Consent consent = mipns::Consent::kGiven;
  };

  explicit SdkClient(const std::string& user, bool offlineOnly = false);

  // From now on the tokens are this user's, whatever identity the engines were added with.
  void SignInAs(const std::string& user);
  // The SDK shares it for as long as it holds any observer or delegate of this client.
  const std::shared_ptr<Callbacks>& GetCallbacks() const { return callbacks_; }

  std::shared_ptr<mipns::ProtectionEngine> AddProtectionEngine(const std::string& engineId = "");
  std::shared_ptr<mipns::PolicyEngine> AddPolicyEngine(const std::string& engineId = "");

  // Both add one engine on first use.
  Handler Publish(const std::shared_ptr<mipns::ProtectionDescriptor>& descriptor);
  Handler Consume(std::string_view license);

 private:
  mipns::EngineSettings NewEngineSettings(const std::string& engineId) const;
  mipns::ProtectionEngine& Engine();

  std::string user_;
  std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
  std::shared_ptr<mipns::MipContext> context_;
  std::shared_ptr<mipns::ProtectionProfile> protectionProfile_;
  std::shared_ptr<mipns::PolicyProfile> policyProfile_;
  std::shared_ptr<mipns::ProtectionEngine> engine_;
};

}  // namespace test

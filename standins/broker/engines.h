#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/mipns/policy_profile.h"
#include "platform/mipns/protection_profile.h"

namespace standin::broker {

struct Account {
  std::string user;
  std::string engineId;  // saved from an earlier run, or empty
};

// The SDK's objects, made on first use. Each operation waits for the SDK and throws its error.
//
// The plug-in cannot bring a token while it waits for a reply, so the SDK is never kept waiting for
// one: an operation gets the token that came with its request. To learn which token that should be,
// it is run without one first.
class Engines {
 public:
  using Handler = std::shared_ptr<mipns::ProtectionHandler>;

  Engines();

  void LoadProtectionProfile();
  mipns::OAuth2Challenge ProtectionChallenge(const Account& account);
  Handler Consume(const Account& account, const std::string& token, std::vector<uint8_t> license);
  Handler Publish(const Account& account, const std::string& token,
                  std::shared_ptr<mipns::ProtectionDescriptor> descriptor);
  // Null until a handler has been asked for.
  const mipns::ProtectionEngine* ProtectionEngine() const { return protectionEngine_.get(); }
  bool HasProtectionToken() const { return protectionEngine_ && hasProtectionToken_; }

  void LoadPolicyProfile();
  mipns::OAuth2Challenge PolicyChallenge(const Account& account);
  // In place of the present one, which stays when that fails.
  void AddPolicyEngine(const Account& account, const std::string& token);
  // Null until one has been added.
  const mipns::PolicyEngine* PolicyEngine() const { return policyEngine_.get(); }

  // The SDK sets it, on a thread of its own.
  bool IsPolicyChanged() const;
  void SetPolicyChanged(bool changed);

  // For what is made from now on.
  bool doubleKeyEncryption = false;
  std::string locale;

 private:
  class Callbacks;

  const std::shared_ptr<mipns::MipContext>& Context();
  mipns::EngineSettings Settings(const Account& account) const;
  mipns::PolicyEngine::Settings PolicySettings(const Account& account) const;
  mipns::ProtectionEngine& EnsureProtectionEngine(const Account& account, const std::string& token);

  std::shared_ptr<Callbacks> callbacks_;
  std::shared_ptr<mipns::MipContext> context_;
  std::shared_ptr<mipns::ProtectionProfile> protectionProfile_;
  std::shared_ptr<mipns::ProtectionEngine> protectionEngine_;
  std::shared_ptr<mipns::PolicyProfile> policyProfile_;
  std::shared_ptr<mipns::PolicyEngine> policyEngine_;
  bool hasProtectionToken_ = false;
};

}  // namespace standin::broker

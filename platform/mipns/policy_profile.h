#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/mipns/api.h"
#include "platform/mipns/async_control.h"
#include "platform/mipns/mip_context.h"
#include "platform/mipns/policy_engine.h"

namespace mipns {

// The root of the label side.
class PolicyProfile {
 public:
  // [SDK thread]
  class Observer {
   public:
    virtual void OnLoadSuccess(const std::shared_ptr<PolicyProfile>& profile,
                               const std::shared_ptr<void>& context) = 0;
    virtual void OnLoadFailure(const std::exception_ptr& error,
                               const std::shared_ptr<void>& context) = 0;
    virtual void OnAddEngineSuccess(const std::shared_ptr<PolicyEngine>& engine,
                                    const std::shared_ptr<void>& context) = 0;
    virtual void OnAddEngineFailure(const std::exception_ptr& error,
                                    const std::shared_ptr<void>& context) = 0;
    // Comes at any time while the engine lives, once for each change. Releasing the engine waits
    // for a call in progress.
    virtual void OnPolicyChanged(const std::string& engineId) = 0;
    virtual ~Observer() = default;
  };

  // A null pointer among them makes LoadAsync throw kBadInput.
  struct Settings {
    std::shared_ptr<MipContext> mipContext;
    CacheStorageType cacheStorage = CacheStorageType::kInMemory;
    std::shared_ptr<Observer> observer;
  };

  // Needs neither the service nor a token.
  MIPNS_API static std::shared_ptr<AsyncControl> LoadAsync(const Settings& settings,
                                                           std::shared_ptr<void> context);

  virtual ~PolicyProfile() = default;

  // Asks for a token and fetches the policy.
  virtual std::shared_ptr<AsyncControl> AddEngineAsync(const PolicyEngine::Settings& settings,
                                                       std::shared_ptr<void> context) = 0;
};

}  // namespace mipns

#pragma once

#include <functional>
#include <future>
#include <thread>

#include "standins/sdk/service.h"
#include "standins/tenant/tenant.h"

namespace standin::sdk {

// Polls the tenant on a thread of its own, and calls back there for each change of the policy.
class PolicyWatcher {
 public:
  PolicyWatcher(Service service, LabelPolicy known, std::function<void()> onChange);
  PolicyWatcher(const PolicyWatcher&) = delete;
  PolicyWatcher& operator=(const PolicyWatcher&) = delete;
  ~PolicyWatcher();

 private:
  std::promise<void> stop_;
  std::thread thread_;
};

}  // namespace standin::sdk

#include "standins/sdk/policy_watcher.h"

#include <chrono>
#include <utility>

#include "standins/sdk/workers.h"

namespace standin::sdk {
namespace {

constexpr std::chrono::milliseconds kPollInterval(200);

void Watch(const std::future<void>& stop, const Service& service, LabelPolicy known,
           const std::function<void()>& onChange) {
  while (stop.wait_for(kPollInterval) == std::future_status::timeout) {
    try {
      LabelPolicy policy = service.Connect().policy;
      if (policy == known) continue;
      onChange();
      known = std::move(policy);
    } catch (...) {
      // The service is away, the file is half edited or the observer threw: try again next time.
    }
  }
}

}  // namespace

PolicyWatcher::PolicyWatcher(Service service, LabelPolicy known, std::function<void()> onChange)
    : thread_(Watch, stop_.get_future(), std::move(service), std::move(known),
              std::move(onChange)) {}

PolicyWatcher::~PolicyWatcher() {
  stop_.set_value();
  JoinUnlessCurrent(thread_);
}

}  // namespace standin::sdk

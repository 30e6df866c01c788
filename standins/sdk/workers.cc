#include "standins/sdk/workers.h"

namespace standin::sdk {

void JoinUnlessCurrent(std::thread& thread) {
  if (!thread.joinable()) return;
  if (thread.get_id() == std::this_thread::get_id()) {
    thread.detach();
  } else {
    thread.join();
  }
}

Workers::~Workers() {
  for (Job& job : jobs_) JoinUnlessCurrent(job.thread);
}

std::shared_ptr<mipns::AsyncControl> Workers::Launch(
    std::function<void(std::exception_ptr&)> operation) {
  CountCall();
  const std::lock_guard lock(mutex_);
  jobs_.remove_if([](Job& job) {
    const bool finished = job.control->finished;
    if (finished) JoinUnlessCurrent(job.thread);
    return finished;
  });

  auto control = std::make_shared<Control>();
  Job& job = jobs_.emplace_back(Job{control, {}});
  job.thread = std::thread([control, operation = std::move(operation)]() mutable {
    try {
      operation(control->error);
    } catch (...) {
      // The observer threw, and there is nobody else to tell.
    }
    // Released first, so that joining a finished job never waits for the client's destructors.
    operation = nullptr;
    control->finished = true;
  });
  return control;
}

}  // namespace standin::sdk

#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/mipns/async_control.h"
#include "standins/sdk/errors.h"

namespace standin::sdk {

// Waits for the thread, unless that is the calling one: an observer may release the very object
// that calls it. Threads therefore own all that they use.
void JoinUnlessCurrent(std::thread& thread);

// The threads of the asynchronous operations that one object has started, one each. They are
// joined when the object goes. An operation must never hold that object: its last owner could then
// be the operation, and the client would unload its observers while they are still in use.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  // Runs `produce`, and tells the observer its result or its error.
  template <typename Observer, typename Result, typename Produce>
  std::shared_ptr<mipns::AsyncControl> Start(
      std::shared_ptr<Observer> observer,
      void (Observer::*onSuccess)(const Result&, const std::shared_ptr<void>&),
      void (Observer::*onFailure)(const std::exception_ptr&, const std::shared_ptr<void>&),
      std::shared_ptr<void> context, Produce produce) {
    if (!observer) Throw(ErrorType::kBadInput, "The operation has no observer.");
    return Launch([observer = std::move(observer), onSuccess, onFailure,
                   context = std::move(context),
                   produce = std::move(produce)](std::exception_ptr& error) {
      Result result;
      try {
        CountCall();
        result = produce();
      } catch (...) {
        error = CurrentError();
      }
      if (error) return std::invoke(onFailure, observer, error, context);
      std::invoke(onSuccess, observer, result, context);
    });
  }

 private:
  struct Control final : mipns::AsyncControl {
    bool IsFinished() const override { return finished; }

    std::atomic<bool> finished = false;
    // Kept until the join. ThreadSanitizer cannot see an exception's reference count, and would
    // take its release on the worker for a race with the client's handler.
    std::exception_ptr error;
  };

  struct Job {
    std::shared_ptr<Control> control;
    std::thread thread;
  };

  std::shared_ptr<mipns::AsyncControl> Launch(std::function<void(std::exception_ptr&)> operation);

  std::mutex mutex_;
  std::list<Job> jobs_;
};

}  // namespace standin::sdk

// The SDK's asynchronous operations as calls that return. An operation gets a promise as its
// context, its observer settles that promise, and the main thread waits for it.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>

namespace veltr {

template <typename Object>
using SdkPromise = std::promise<std::shared_ptr<Object>>;

// For observers. [SDK thread]
template <typename Object>
void FulfilPromise(const std::shared_ptr<void>& context, const std::shared_ptr<Object>& object) {
  static_cast<SdkPromise<Object>*>(context.get())->set_value(object);
}

template <typename Object>
void FailPromise(const std::shared_ptr<void>& context, const std::exception_ptr& error) {
  static_cast<SdkPromise<Object>*>(context.get())->set_exception(error);
}

// Calls `start`, then `waitFor` until that answers true, and in between performs the sign-ins that
// the SDK's threads ask for.
void RunWaitLoop(const std::function<void()>& start,
                 const std::function<bool(std::chrono::milliseconds)>& waitFor);

// Has `start` begin an operation with the context that it is given. Answers the object that the
// operation delivers, or throws its error. This form is for operations that need no token.
template <typename Object, typename Start>
std::shared_ptr<Object> AwaitSdk(Start start) {
  const auto promise = std::make_shared<SdkPromise<Object>>();
  auto future = promise->get_future();
  start(promise);
  return future.get();
}

// The same for an operation that may ask for a token.
template <typename Object, typename Start>
std::shared_ptr<Object> AwaitSdkServingSignIns(Start start) {
  const auto promise = std::make_shared<SdkPromise<Object>>();
  auto future = promise->get_future();
  RunWaitLoop([&] { start(promise); },
              [&](auto slice) { return future.wait_for(slice) == std::future_status::ready; });
  return future.get();
}

}  // namespace veltr

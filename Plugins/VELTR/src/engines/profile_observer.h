#pragma once

#include <exception>
#include <memory>

#include "engines/sdk_wait.h"

namespace veltr {

// Settles the promises of a profile's load and of its engines' adds. [SDK thread]
template <typename Profile, typename Engine>
class ProfileObserver : public Profile::Observer {
 public:
  using Context = std::shared_ptr<void>;

  void OnLoadSuccess(const std::shared_ptr<Profile>& profile, const Context& context) override {
    FulfilPromise(context, profile);
  }
  void OnLoadFailure(const std::exception_ptr& error, const Context& context) override {
    FailPromise<Profile>(context, error);
  }
  void OnAddEngineSuccess(const std::shared_ptr<Engine>& engine, const Context& context) override {
    FulfilPromise(context, engine);
  }
  void OnAddEngineFailure(const std::exception_ptr& error, const Context& context) override {
    FailPromise<Engine>(context, error);
  }
};

}  // namespace veltr

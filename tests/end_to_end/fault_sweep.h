// Makes the Nth step of some kind fail, for every N, until a piece of work gets through untouched.
#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>

#include "standins/host/sandbox/sandbox.h"
#include "standins/tenant/sdk_fault.h"
#include "tests/end_to_end/labelled_sample.h"

namespace test {

enum class Fault { kHostCall, kHostAllocation, kSdkCall, kPipeFrame };

class FaultSweepTest : public LabelledSampleTest {
 protected:
  struct Work {
    const char* user;
    // Whether it succeeded. A HostError is a failure too.
    std::function<bool()> attempt;
    // Runs after each attempt, once nothing fails any more.
    std::function<void(bool succeeded)> check = [](bool) {};
    // Starts the host anew for each attempt, so that the sign-in and the engines are swept too.
    // Otherwise one host goes on after each failure, as it would for a user who tries again.
    bool cold = false;
  };

  void Sweep(Fault fault, const Work& work) {
    // A pipe that has failed is of no more use.
    const bool restarts = work.cold || fault == Fault::kPipeFrame;
    if (!restarts) {
      Start(work.user, fault);
      ASSERT_TRUE(work.attempt());
    }
    uint64_t nth = 0;
    for (bool reached = true; reached && !HasFailure();) {
      SCOPED_TRACE("step " + std::to_string(++nth) + " of kind " +
                   std::to_string(static_cast<int>(fault)));
      if (restarts) Start(work.user, fault);
      Arm(fault, nth);
      const bool succeeded = Attempt(work);
      reached = Disarm(fault);
      EXPECT_TRUE(succeeded || reached);
      work.check(succeeded);
      standin::MainLoop::Get().RunDeferred();
    }
    EXPECT_GT(nth, 1u) << "nothing was made to fail";
    std::cout << nth << " attempts\n";
  }

  // Each kind of fault that this mode has.
  void Sweep(const Work& work) {
    for (const Fault fault : {Fault::kHostCall, Fault::kHostAllocation, Fault::kSdkCall}) {
      Sweep(fault, work);
    }
    if (GetParam() == Mode::kSandboxed) Sweep(Fault::kPipeFrame, work);
  }

 private:
  void Start(const char* user, Fault fault) {
    StartAs(user, [fault] { standin::Sandbox::Get().useRelay = fault == Fault::kPipeFrame; });
  }

  static bool Attempt(const Work& work) {
    try {
      return work.attempt();
    } catch (const standin::HostError&) {
      return false;
    }
  }

  static void Arm(Fault fault, uint64_t nth) {
    using standin::PipeFault;
    // An odd number of them, so that each meets both requests and replies.
    constexpr PipeFault kPipeFaults[] = {PipeFault::kKillBroker, PipeFault::kBreakPipe,
                                         PipeFault::kTruncate, PipeFault::kGarble,
                                         PipeFault::kWrongId};
    switch (fault) {
      case Fault::kHostCall: return standin::Gate::Get().FailCall(nth);
      case Fault::kHostAllocation: return standin::Gate::Get().FailAllocation(nth);
      case Fault::kSdkCall: return standin::SdkFault(Tenant()).Arm(nth);
      case Fault::kPipeFrame:
        return standin::Sandbox::Get().GetRelay().FailFrame(
            nth, kPipeFaults[nth % std::size(kPipeFaults)]);
    }
  }

  // Whether the step was reached.
  static bool Disarm(Fault fault) {
    if (fault == Fault::kSdkCall) {
      const standin::SdkFault sdk(Tenant());
      const bool reached = sdk.WasReached();
      sdk.Disarm();
      return reached;
    }
    if (fault == Fault::kPipeFrame) {
      standin::Relay& relay = standin::Sandbox::Get().GetRelay();
      const bool reached = relay.HasFailed();
      relay.StopFailing();
      return reached;
    }
    standin::Gate::Get().StopFailing();
    return standin::Gate::Get().HasFailed();
  }
};

}  // namespace test

// Asynchronous operations.
//
// Each runs on a thread of the SDK and ends in exactly one call of its observer, which gets back
// the `context` that the caller passed. The thread belongs to the object that was asked: the
// MipContext for a profile, the profile for an engine, the engine for a handler. Releasing that
// object waits for the thread, so answer a pending token challenge first. Once the engines, the
// profiles and the MipContext are released, no observer, delegate or context is running or held.
#pragma once

namespace mipns {

// Dropping the control does not cancel the operation.
class AsyncControl {
 public:
  virtual ~AsyncControl() = default;

  // True once the observer has been told the outcome.
  virtual bool IsFinished() const = 0;
};

}  // namespace mipns

// Host errors as C++ exceptions. Main thread only.
//
// Inside a HostFrame, an error that the host raises arrives as _miExceptionInfo. Outside of any, it
// goes to the host's own frame around the callback that we are in. So a callback that must fail
// leaves its frame first, and then calls RaiseHostError.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/morvane/types.h"

namespace veltr {

struct _miExceptionInfo {
  int32_t reserved = 0;
};

class HostFrame {
 public:
  HostFrame();
  HostFrame(const HostFrame&) = delete;
  HostFrame& operator=(const HostFrame&) = delete;
  ~HostFrame();

 private:
  [[noreturn]] static void HostExceptionFrameHandler();

  HostFrame* const outer_;
  bool open_ = true;  // A host error ends the frame before it unwinds the stack.
};

[[noreturn]] void RaiseHostError(HostErrorCode code);

// The code of the host error that has just been caught.
HostErrorCode LastHostError();

// Runs `body` in a frame. False when a host error ended it; other exceptions pass.
template <typename Body>
bool TryHost(Body&& body) {
  try {
    HostFrame frame;
    std::forward<Body>(body)();
    return true;
  } catch (const _miExceptionInfo&) {
    return false;
  }
}

// What `body` answers, or `fallback` after a host error.
template <typename Body, typename Result = std::invoke_result_t<Body>>
Result TryHostOr(std::type_identity_t<Result> fallback, Body&& body) {
  TryHost([&] { fallback = std::forward<Body>(body)(); });
  return fallback;
}

// As TryHost, but any exception counts as a host error: for code that the host calls.
template <typename Body>
bool Contain(Body&& body) noexcept {
  try {
    return TryHost(std::forward<Body>(body));
  } catch (...) {
    return false;
  }
}

template <typename Body, typename Result = std::invoke_result_t<Body>>
Result ContainOr(std::type_identity_t<Result> fallback, Body&& body) noexcept {
  Contain([&] { fallback = std::forward<Body>(body)(); });
  return fallback;
}

// What `body` answers. Any exception in it becomes kHostErrGeneral, raised outside of its frame.
template <typename Body>
auto ContainOrRaise(Body&& body) {
  try {
    HostFrame frame;
    return std::forward<Body>(body)();
  } catch (...) {
    // Raised below, once the exception is gone.
  }
  RaiseHostError(kHostErrGeneral);
}

}  // namespace veltr

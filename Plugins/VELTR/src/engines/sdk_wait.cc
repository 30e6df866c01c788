#include "engines/sdk_wait.h"

#include "auth/auth_delegate.h"

namespace veltr {

void RunWaitLoop(const std::function<void()>& start,
                 const std::function<bool(std::chrono::milliseconds)>& waitFor) {
  constexpr std::chrono::milliseconds kSlice{10};
  const StWaitingOnMip waiting;
  start();
  for (bool ready = false; !ready;) {
    ready = waitFor(kSlice);
    // Sign-in shows host windows, so it has to run here, between two waits.
    PerformPendingAuthentications();
  }
}

}  // namespace veltr

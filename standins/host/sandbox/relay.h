#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/pipe.h"

namespace standin {

// What becomes of the chosen frame.
enum class PipeFault {
  kKillBroker,  // it is lost, and the broker dies
  kBreakPipe,   // it is lost, and the pipe breaks
  kTruncate,    // half of it arrives, and the pipe breaks
  kGarble,      // it arrives with a wrong last word
  kWrongId,     // it arrives whole, under an id that nobody expects
};

// Stands between a plug-in and its broker, to watch their frames and to spoil one of them. It takes
// every request to be followed by one reply.
class Relay {
 public:
  Relay(os::Pipe toPlugin, os::Pipe toBroker, std::function<void()> killBroker);
  // One of the two pipes must have broken.
  ~Relay() { thread_.join(); }

  // Counting starts at 1, and now. Odd frames are requests, and even ones their replies.
  void FailFrame(uint64_t nth, PipeFault fault) { Arm({std::nullopt, nth, fault}); }
  // Counts only the frames with that id.
  void FailMessage(int32_t id, PipeFault fault, uint64_t nth = 1) { Arm({id, nth, fault}); }
  void StopFailing();
  // Whether the chosen frame has come.
  bool HasFailed() const;

  // The ids of the requests since the last call, oldest first.
  std::vector<int32_t> TakeRequests();

 private:
  struct Plan {
    std::optional<int32_t> id;
    uint64_t framesLeft = 0;
    PipeFault fault = PipeFault::kBreakPipe;
  };

  void Arm(const Plan& plan);
  bool PassFrame(os::Pipe& from, os::Pipe& to);
  std::optional<PipeFault> Count(int32_t id);

  const std::function<void()> killBroker_;
  mutable std::mutex mutex_;
  Plan plan_;
  bool hasFailed_ = false;
  std::vector<int32_t> requests_;
  std::thread thread_;
};

}  // namespace standin

#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/morvane/morv_view.h"
#include "standins/host/facility.h"

namespace standin {

// The calls that plug-ins leave for the idle main thread. Its clock moves only when it is told to.
class MainLoop : public Facility<MainLoop> {
 public:
  struct Task {
    HostTaskProc proc;
    void* clientData;
    std::string name;
    uint32_t period = 0;  // In ticks, for a periodic task.
  };

  // [any thread]
  void Defer(Task task);
  std::vector<std::string> DeferredNames() const;
  // Runs deferred calls until none is left.
  void RunDeferred();

  void Register(Task task) { periodic_.push_back(std::move(task)); }
  void Unregister(HostTaskProc proc, void* clientData);
  const std::vector<Task>& Periodic() const { return periodic_; }
  // Idles for that many sixtieths of a second, without waiting for them to pass.
  void Advance(uint32_t ticks);

  void DropTasks();

 private:
  mutable std::mutex mutex_;  // Guards deferred_.
  std::deque<Task> deferred_;
  std::vector<Task> periodic_;
  uint64_t now_ = 0;
};

extern const PeriodicOps kPeriodicOps;

namespace main_loop {

inline constexpr char kName[] = "mainLoop";

void Defer(HostTaskProc proc, void* clientData, uint32_t flags, const char* source,
           const char* name);

}  // namespace main_loop
}  // namespace standin

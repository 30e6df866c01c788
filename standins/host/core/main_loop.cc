#include "standins/host/core/main_loop.h"

#include "standins/host/gate.h"

namespace standin {
namespace {

namespace periodic {

constexpr char kName[] = "periodic";

void Register(HostTaskProc proc, void* clientData, uint32_t period, const char* /*source*/,
              const char* name) {
  if (period == 0) throw HostError(kHostErrBadParameter);
  MainLoop::Get().Register({proc, clientData, name, period});
}

void Unregister(HostTaskProc proc, void* clientData) {
  MainLoop::Get().Unregister(proc, clientData);
}

}  // namespace periodic

void Run(const MainLoop::Task& task) {
  try {
    CallPlugin(task.proc, task.clientData);
  } catch (...) {
    Misuse("an exception left the task " + task.name);
  }
}

auto Calls(HostTaskProc proc, void* clientData) {
  return [=](const MainLoop::Task& task) {
    return task.proc == proc && task.clientData == clientData;
  };
}

}  // namespace

constinit const PeriodicOps kPeriodicOps = {
    ENTRY(periodic, Register),
    ENTRY_NEVER_RAISES(periodic, Unregister),
};

void main_loop::Defer(HostTaskProc proc, void* clientData, uint32_t /*flags*/,
                      const char* /*source*/, const char* name) {
  MainLoop::Get().Defer({proc, clientData, name});
}

void MainLoop::Defer(Task task) {
  const std::lock_guard lock(mutex_);
  deferred_.push_back(std::move(task));
}

std::vector<std::string> MainLoop::DeferredNames() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  names.reserve(deferred_.size());
  for (const Task& task : deferred_) names.push_back(task.name);
  return names;
}

void MainLoop::RunDeferred() {
  std::unique_lock lock(mutex_);
  while (!deferred_.empty()) {
    const Task task = std::move(deferred_.front());
    deferred_.pop_front();
    lock.unlock();
    Run(task);
    lock.lock();
  }
}

void MainLoop::Unregister(HostTaskProc proc, void* clientData) {
  std::erase_if(periodic_, Calls(proc, clientData));
}

void MainLoop::Advance(uint32_t ticks) {
  RunDeferred();
  for (const uint64_t end = now_ + ticks; now_ < end;) {
    ++now_;
    // A task may register or unregister others.
    for (const Task& task : std::vector(periodic_)) {
      if (now_ % task.period != 0) continue;
      if (std::any_of(periodic_.begin(), periodic_.end(), Calls(task.proc, task.clientData))) {
        Run(task);
      }
    }
    RunDeferred();
  }
}

void MainLoop::DropTasks() {
  const std::lock_guard lock(mutex_);
  deferred_.clear();
  periodic_.clear();
}

}  // namespace standin

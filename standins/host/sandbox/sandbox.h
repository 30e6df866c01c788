#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/morvane/sandbox.h"
#include "standins/host/facility.h"
#include "standins/host/sandbox/relay.h"

namespace standin {

// The plug-in's broker: a program beside this one, and the pipe to it.
class Sandbox : public Facility<Sandbox> {
 public:
  Sandbox();
  ~Sandbox();

  // In place of the one that runs. Answers a handle for the plug-in, or kNoHostPipe.
  HostPipe StartBroker(const std::string& executable);
  // Breaks the pipe, gives the broker time to end by itself, and reaps it.
  void EndBroker();
  // Returns once it is dead.
  void KillBroker();

  bool IsBrokerRunning() const;
  // Of a broker that was started with `useRelay`.
  Relay& GetRelay();

  // Brokers that ended badly, or not at all, without having been killed on purpose.
  size_t CrashedBrokers() const { return crashedBrokers_; }

  // Set these before the plug-in starts.
  bool brokerAvailable = true;
  bool useRelay = false;

 private:
  struct Broker;

  std::unique_ptr<Broker> broker_;
  size_t crashedBrokers_ = 0;
};

extern const SandboxTable kSandboxTable;

}  // namespace standin

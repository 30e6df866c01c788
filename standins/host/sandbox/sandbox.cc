#include "standins/host/sandbox/sandbox.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/os/module.h"
#include "platform/os/process.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

constexpr std::chrono::seconds kPatience(10);

// Whatever the name holds, the program is one of this folder.
std::filesystem::path ProgramBesideOurs(const std::filesystem::path& executable) {
  return os::ModulePath(os::ExecutableModule())
      .replace_filename(os::ProgramFileName(executable.stem().string()));
}

namespace broker {

constexpr char kName[] = "broker";

QSBool IsAvailable() { return Sandbox::Get().brokerAvailable; }

HostPipe OpenPipe(const char* executable) { return Sandbox::Get().StartBroker(executable); }

}  // namespace broker
}  // namespace

constinit const SandboxTable kSandboxTable = {
    .broker = {ENTRY(broker, IsAvailable), ENTRY(broker, OpenPipe)},
};

struct Sandbox::Broker {
  Broker(const std::filesystem::path& program, os::PipeEnds ends)
      : pipe(std::move(ends.server)), process(program, std::move(ends.client)) {}

  void InsertRelay(os::PipeEnds ends) {
    relay.emplace(std::move(ends.client), std::exchange(pipe, std::move(ends.server)),
                  [this] { Kill(); });
  }

  void Kill() {
    killed = true;
    process.Kill();
  }

  os::Pipe pipe;  // the plug-in's end
  os::ChildProcess process;
  std::atomic<bool> killed = false;
  std::optional<Relay> relay;
};

Sandbox::Sandbox() = default;

Sandbox::~Sandbox() { EndBroker(); }

HostPipe Sandbox::StartBroker(const std::string& executable) {
  EndBroker();
  std::optional<os::PipeEnds> ends = os::NewPipe();
  if (!brokerAvailable || !ends) return kNoHostPipe;
  try {
    broker_ = std::make_unique<Broker>(ProgramBesideOurs(executable), std::move(*ends));
  } catch (const std::system_error&) {
    return kNoHostPipe;
  }
  if (useRelay) broker_->InsertRelay(os::NewPipe().value());
  return broker_->pipe.DuplicateHandle();
}

void Sandbox::EndBroker() {
  if (!broker_) return;
  broker_->pipe.Disconnect();
  if (broker_->process.WaitForExit(kPatience) != 0 && !broker_->killed) ++crashedBrokers_;
  broker_->Kill();
  broker_.reset();
}

void Sandbox::KillBroker() {
  if (!broker_) Misuse("there is no broker to kill");
  broker_->Kill();
  broker_->process.WaitForExit(kPatience);
}

bool Sandbox::IsBrokerRunning() const { return broker_ && !broker_->process.WaitForExit({}); }

Relay& Sandbox::GetRelay() {
  if (!broker_ || !broker_->relay) Misuse("there is no broker with a relay");
  return *broker_->relay;
}

}  // namespace standin

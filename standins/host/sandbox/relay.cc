#include "standins/host/sandbox/relay.h"

#include <cstring>
#include <utility>

namespace standin {
namespace {

// All that the relay knows of a frame.
struct FrameHeader {
  uint64_t magic;
  uint64_t id;
  uint64_t valueCount;
  uint64_t totalWords;
};

constexpr uint64_t kUnknownId = 0x7FFF;

// Reads until `bytes` has that size.
bool Fill(os::Pipe& pipe, std::string& bytes, size_t size) {
  size_t filled = bytes.size();
  bytes.resize(size);
  while (filled < size) {
    const std::optional<size_t> count = pipe.Read(std::span(bytes).subspan(filled));
    if (!count) return false;
    filled += *count;
  }
  return true;
}

}  // namespace

Relay::Relay(os::Pipe toPlugin, os::Pipe toBroker, std::function<void()> killBroker)
    : killBroker_(std::move(killBroker)) {
  // Both ends close as the thread leaves, which is how either side learns of the other's end.
  const auto run = [this](os::Pipe plugin, os::Pipe broker) {
    while (PassFrame(plugin, broker) && PassFrame(broker, plugin)) {
    }
  };
  thread_ = std::thread(run, std::move(toPlugin), std::move(toBroker));
}

void Relay::Arm(const Plan& plan) {
  const std::lock_guard lock(mutex_);
  plan_ = plan;
  hasFailed_ = false;
}

void Relay::StopFailing() {
  const std::lock_guard lock(mutex_);
  plan_ = {};
}

bool Relay::HasFailed() const {
  const std::lock_guard lock(mutex_);
  return hasFailed_;
}

std::vector<int32_t> Relay::TakeRequests() {
  const std::lock_guard lock(mutex_);
  return std::exchange(requests_, {});
}

std::optional<PipeFault> Relay::Count(int32_t id) {
  const std::lock_guard lock(mutex_);
  if (id % 2 == 0) requests_.push_back(id);
  if (plan_.framesLeft == 0 || plan_.id.value_or(id) != id || --plan_.framesLeft > 0) {
    return std::nullopt;
  }
  hasFailed_ = true;
  return plan_.fault;
}

bool Relay::PassFrame(os::Pipe& from, os::Pipe& to) {
  std::string frame;
  FrameHeader header{};
  if (!Fill(from, frame, sizeof(header))) return false;
  std::memcpy(&header, frame.data(), sizeof(header));
  if (!Fill(from, frame, header.totalWords * sizeof(uint64_t))) return false;

  const std::optional<PipeFault> fault = Count(static_cast<int32_t>(header.id));
  if (!fault) return to.Write(frame);
  switch (*fault) {
    case PipeFault::kKillBroker: killBroker_(); break;
    case PipeFault::kBreakPipe: break;
    case PipeFault::kTruncate: to.Write(frame.substr(0, frame.size() / 2)); break;
    case PipeFault::kGarble: frame[frame.size() - sizeof(uint64_t)] ^= 1; return to.Write(frame);
    case PipeFault::kWrongId:
      header.id = kUnknownId;
      std::memcpy(frame.data(), &header, sizeof(header));
      return to.Write(frame);
  }
  return false;
}

}  // namespace standin

#include "standins/host/gate.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace standin {
namespace {

std::string Describe(HostErrorCode code) {
  std::ostringstream text;
  text << "host error 0x" << std::hex << code;
  return text.str();
}

std::string FullName(const char* group, const char* entry) {
  return std::string(group) + "." + entry;
}

// True for the one step that brings a running countdown to its end.
bool CountDown(uint64_t& remaining) { return remaining != 0 && --remaining == 0; }

namespace errors {

constexpr char kName[] = "errors";

// These two stand outside the gate, whose barrier would come between a push and its pop.
void PushFrame(void (*handler)()) { Gate::Get().PushFrame(handler); }
void PopFrame() { Gate::Get().PopFrame(); }

void Raise(HostErrorCode code) { throw HostError(code); }
HostErrorCode LastCode() { return Gate::Get().LastCode(); }

}  // namespace errors
}  // namespace

constinit const ErrorOps kErrorOps = {
    .PushFrame = errors::PushFrame,
    .PopFrame = errors::PopFrame,
    ENTRY_NEVER_RAISES(errors, Raise),  // That is: with no code but the caller's.
    ENTRY_NEVER_RAISES(errors, LastCode),
};

void Misuse(std::string_view what) {
  std::fprintf(stderr, "host misuse: %s\n", std::string(what).c_str());
  std::abort();
}

HostError::HostError(HostErrorCode code) : HostError(code, Describe(code)) {}

void Gate::FailCall(std::string entry, uint64_t nth) {
  failingEntry_ = std::move(entry);
  callsUntilFailure_ = nth;
  hasFailed_ = false;
}

void Gate::FailAllocation(uint64_t nth) {
  allocationsUntilFailure_ = nth;
  hasFailed_ = false;
}

void Gate::StopFailing() { callsUntilFailure_ = allocationsUntilFailure_ = 0; }

void Gate::StartTrace() {
  tracing_ = true;
  trace_.clear();
}

size_t Gate::TracedCalls(std::string_view entry) const {
  return static_cast<size_t>(std::count(trace_.begin(), trace_.end(), entry));
}

bool Gate::MayAllocate() {
  if (!CountDown(allocationsUntilFailure_)) return true;
  hasFailed_ = true;
  return false;
}

void Gate::Allocate() {
  if (!MayAllocate()) throw HostError(kHostErrOutOfMemory);
}

Gate::Barrier::Barrier() : depth_(Get().frames_.size()) { Get().frames_.push_back(nullptr); }

Gate::Barrier::~Barrier() {
  auto& frames = Get().frames_;
  if (frames.size() != depth_ + 1) Misuse("the plug-in left an exception frame open");
  frames.pop_back();
}

void Gate::Enter(const char* group, const char* entry, EntryKind kind) {
  if (kind == EntryKind::kAnyThread && std::this_thread::get_id() != mainThread_) return;
  RequireMainThread(group, entry);
  if (tracing_) trace_.push_back(FullName(group, entry));

  if (kind != EntryKind::kMayRaise || callsUntilFailure_ == 0) return;
  if (!failingEntry_.empty() && failingEntry_ != FullName(group, entry)) return;
  if (CountDown(callsUntilFailure_)) {
    hasFailed_ = true;
    throw HostError(kHostErrGeneral, FullName(group, entry) + " was made to fail");
  }
}

void Gate::PushFrame(void (*handler)()) {
  RequireMainThread(errors::kName, "PushFrame");
  frames_.push_back(handler);
}

void Gate::PopFrame() {
  RequireMainThread(errors::kName, "PopFrame");
  if (frames_.empty() || !frames_.back()) Misuse("the plug-in closed a frame that is not open");
  frames_.pop_back();
}

void Gate::Raise(const HostError& error) {
  lastCode_ = error.Code();
  if (frames_.empty() || !frames_.back()) throw error;
  void (*handler)() = frames_.back();
  frames_.pop_back();
  handler();
  Misuse("the handler of an exception frame returned");
}

void Gate::RequireMainThread(const char* group, const char* entry) const {
  if (std::this_thread::get_id() != mainThread_) {
    Misuse(FullName(group, entry) + " was called off the main thread");
  }
}

}  // namespace standin

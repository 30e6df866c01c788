// Every call from a plug-in enters the host here. The gate checks the thread, keeps the exception
// frames, and makes a call or an allocation fail when a test asks for it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/morvane/core.h"
#include "standins/host/error.h"
#include "standins/host/facility.h"

namespace standin {

enum class EntryKind { kMayRaise, kNeverRaises, kAnyThread };

class Gate : public Facility<Gate> {
 public:
  // Entries are named "<group>.<entry>", as in "texts.New". Counting starts at 1, and now.
  // Only entries that may raise count as calls, and they fail with kHostErrGeneral.
  void FailCall(uint64_t nth) { FailCall("", nth); }
  void FailCall(std::string entry, uint64_t nth = 1);
  void FailAllocation(uint64_t nth);
  void StopFailing();
  bool HasFailed() const { return hasFailed_; }

  // The names of the entries that are called on the main thread from now on.
  void StartTrace();
  const std::vector<std::string>& Trace() const { return trace_; }
  size_t TracedCalls(std::string_view entry) const;

  // Facilities ask before they allocate for the plug-in. The second form throws.
  bool MayAllocate();
  void Allocate();

  // The host's own frame. While it is the innermost, a raise throws HostError.
  class Barrier {
   public:
    Barrier();
    Barrier(const Barrier&) = delete;
    Barrier& operator=(const Barrier&) = delete;
    ~Barrier();

   private:
    size_t depth_;
  };

  void Enter(const char* group, const char* entry, EntryKind kind);
  void PushFrame(void (*handler)());
  void PopFrame();
  [[noreturn]] void Raise(const HostError& error);
  HostErrorCode LastCode() const { return lastCode_; }
  size_t OpenFrames() const { return frames_.size(); }

 private:
  void RequireMainThread(const char* group, const char* entry) const;

  const std::thread::id mainThread_ = std::this_thread::get_id();
  std::vector<void (*)()> frames_;  // Null is a barrier.
  HostErrorCode lastCode_ = 0;

  std::string failingEntry_;
  uint64_t callsUntilFailure_ = 0;
  uint64_t allocationsUntilFailure_ = 0;
  bool hasFailed_ = false;

  bool tracing_ = false;
  std::vector<std::string> trace_;
};

extern const ErrorOps kErrorOps;

// Calls into a plug-in. What it raises arrives as HostError, and it must close the frames it opens.
template <typename Proc, typename... Arguments>
auto CallPlugin(Proc proc, Arguments... arguments) {
  const Gate::Barrier barrier;
  return proc(arguments...);
}

template <size_t Size>
struct EntryName {
  constexpr EntryName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
  char text[Size];
};

// `Gated<...>::Call` is `Function` behind the gate.
template <auto Function, const char* Group, EntryName Name, EntryKind Kind>
struct Gated;

template <typename Result, typename... Arguments, Result (*Function)(Arguments...),
          const char* Group, EntryName Name, EntryKind Kind>
struct Gated<Function, Group, Name, Kind> {
  static Result Call(Arguments... arguments) {
    if constexpr (Kind == EntryKind::kAnyThread) {
      Gate::Get().Enter(Group, Name.text, Kind);
      return Function(arguments...);
    } else {
      try {
        Gate::Get().Enter(Group, Name.text, Kind);
        const Gate::Barrier barrier;
        return Function(arguments...);
      } catch (const HostError& error) {
        Gate::Get().Raise(error);
      }
    }
  }
};

}  // namespace standin

// Fills the slot `name` of a table with the function `group::name`. The namespace `group` also
// holds its own name, as `constexpr char kName[]`.
#define HOST_SLOT(group, name, kind) \
  .name = &::standin::Gated<&group::name, group::kName, #name, ::standin::EntryKind::kind>::Call
#define ENTRY(group, name) HOST_SLOT(group, name, kMayRaise)
#define ENTRY_NEVER_RAISES(group, name) HOST_SLOT(group, name, kNeverRaises)
#define ENTRY_ANY_THREAD(group, name) HOST_SLOT(group, name, kAnyThread)

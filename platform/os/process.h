// Other processes: a child at the far end of a pipe, and the memory of the one that made the pipe.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "platform/os/pipe.h"

namespace os {

class ChildProcess {
 public:
  // The child gets `pipe`, with the decimal handle as its one argument, and may read and write our
  // memory. Throws std::system_error when it cannot be started.
  ChildProcess(const std::filesystem::path& program, Pipe pipe);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it still runs, and reaps it.
  ~ChildProcess();

  uint32_t Id() const { return id_; }
  // [any thread]
  void Kill() const;
  // The exit status, which is not 0 after a crash or a kill; nothing while the child still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout) const;

 private:
  uint32_t id_ = 0;
  [[maybe_unused]] void* handle_ = nullptr;  // Windows alone
};

// Both operations move all the bytes, or answer false.
class ProcessMemory {
 public:
  explicit ProcessMemory(uint32_t processId);
  ProcessMemory(const ProcessMemory&) = delete;
  ProcessMemory& operator=(const ProcessMemory&) = delete;
  ~ProcessMemory();  // NOLINT(performance-trivially-destructible): not on Windows

  uint32_t ProcessId() const { return id_; }
  bool Read(uint64_t address, std::span<char> bytes) const;
  bool Write(uint64_t address, std::string_view bytes) const;

 private:
  uint32_t id_;
  [[maybe_unused]] void* handle_ = nullptr;  // Windows alone
};

}  // namespace os

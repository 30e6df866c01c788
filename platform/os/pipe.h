// A two-way byte pipe: an overlapped named pipe on Windows, a socket pair on Linux.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace os {

// One end. Reading and writing block without a time-out, one at a time; a dead peer fails both.
class Pipe {
 public:
  using Handle = intptr_t;
  static constexpr Handle kNoHandle = -1;

  // Takes the handle over.
  explicit Pipe(Handle handle = kNoHandle) : handle_(handle) {}
  Pipe(Pipe&& other) noexcept
      : handle_(std::exchange(other.handle_, kNoHandle)),
        event_(std::exchange(other.event_, nullptr)) {}
  Pipe& operator=(Pipe&& other) noexcept {
    std::swap(handle_, other.handle_);
    std::swap(event_, other.event_);
    return *this;
  }
  ~Pipe();

  bool IsValid() const { return handle_ != kNoHandle; }
  Handle GetHandle() const { return handle_; }
  // Another handle to this end, for the caller to close; kNoHandle on failure.
  Handle DuplicateHandle() const;

  // Whatever has arrived, which on Windows may be nothing.
  std::optional<size_t> Read(std::span<char> buffer);
  // All of it.
  bool Write(std::string_view bytes);

  // For the server's end: breaks the pipe, whatever other handles to it are open. [any thread]
  void Disconnect() const;

  // For the client's end: the id of the process that made the pipe.
  std::optional<uint32_t> ServerProcessId() const;

 private:
  Handle handle_;
  void* event_ = nullptr;  // Windows: for overlapped I/O, made on first use
};

struct PipeEnds {
  Pipe server;
  Pipe client;
};

// Both ends, connected to each other so that nobody else can. Neither is inherited.
std::optional<PipeEnds> NewPipe();

}  // namespace os

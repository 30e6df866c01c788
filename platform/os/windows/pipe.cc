#include "platform/os/pipe.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/os/random.h"

namespace os {
namespace {

constexpr DWORD kPipeBufferSize = 1 << 20;

HANDLE Native(Pipe::Handle handle) { return reinterpret_cast<HANDLE>(handle); }
Pipe::Handle Portable(HANDLE handle) { return reinterpret_cast<Pipe::Handle>(handle); }

// One ReadFile or WriteFile, waited for.
template <typename Operation, typename Bytes>
std::optional<size_t> Transfer(Operation operation, HANDLE pipe, HANDLE& event, Bytes bytes) {
  if (!event) event = CreateEventW(nullptr, /*manual reset*/ TRUE, FALSE, nullptr);
  if (!event) return std::nullopt;

  OVERLAPPED overlapped{};
  overlapped.hEvent = event;
  const auto size = static_cast<DWORD>(std::min<size_t>(bytes.size(), MAXDWORD));
  DWORD count = 0;
  if (operation(pipe, bytes.data(), size, &count, &overlapped)) return count;
  if (GetLastError() == ERROR_IO_PENDING && GetOverlappedResult(pipe, &overlapped, &count, TRUE)) {
    return count;
  }
  return std::nullopt;
}

}  // namespace

Pipe::~Pipe() {
  if (IsValid()) CloseHandle(Native(handle_));
  if (event_) CloseHandle(event_);
}

Pipe::Handle Pipe::DuplicateHandle() const {
  HANDLE copy = nullptr;
  // As a source, the invalid handle would stand for this process.
  if (!IsValid() || !::DuplicateHandle(GetCurrentProcess(), Native(handle_), GetCurrentProcess(),
                                       &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
    return kNoHandle;
  }
  return Portable(copy);
}

std::optional<size_t> Pipe::Read(std::span<char> buffer) {
  return Transfer(ReadFile, Native(handle_), event_, buffer);
}

bool Pipe::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t count = Transfer(WriteFile, Native(handle_), event_, bytes).value_or(0);
    if (count == 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

void Pipe::Disconnect() const { DisconnectNamedPipe(Native(handle_)); }

std::optional<uint32_t> Pipe::ServerProcessId() const {
  ULONG id = 0;
  if (!GetNamedPipeServerProcessId(Native(handle_), &id)) return std::nullopt;
  return id;
}

// The pipe has one instance. Should a stranger take the name or the instance first, we fail.
std::optional<PipeEnds> NewPipe() {
  uint64_t number = 0;
  FillRandom({reinterpret_cast<char*>(&number), sizeof(number)});
  const std::wstring name = L"\\\\.\\pipe\\veltr-" + std::to_wstring(number);
  Pipe server(Portable(CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, /*instances*/ 1, kPipeBufferSize,
      kPipeBufferSize, 0, nullptr)));
  if (!server.IsValid()) return std::nullopt;
  Pipe client(Portable(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr)));
  if (!client.IsValid()) return std::nullopt;
  return PipeEnds{std::move(server), std::move(client)};
}

}  // namespace os

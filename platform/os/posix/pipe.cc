#include "platform/os/pipe.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace os {
namespace {

int Socket(Pipe::Handle handle) { return static_cast<int>(handle); }

}  // namespace

Pipe::~Pipe() {
  if (IsValid()) close(Socket(handle_));
}

Pipe::Handle Pipe::DuplicateHandle() const { return fcntl(Socket(handle_), F_DUPFD_CLOEXEC, 0); }

std::optional<size_t> Pipe::Read(std::span<char> buffer) {
  while (true) {
    const ssize_t count = recv(Socket(handle_), buffer.data(), buffer.size(), 0);
    if (count > 0) return count;
    if (count == 0 || errno != EINTR) return std::nullopt;
  }
}

bool Pipe::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = send(Socket(handle_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

void Pipe::Disconnect() const { shutdown(Socket(handle_), SHUT_RDWR); }

std::optional<uint32_t> Pipe::ServerProcessId() const {
  ucred peer{};
  socklen_t size = sizeof(peer);
  if (getsockopt(Socket(handle_), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0) {
    return std::nullopt;
  }
  return peer.pid;
}

std::optional<PipeEnds> NewPipe() {
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return std::nullopt;
  return PipeEnds{Pipe(sockets[0]), Pipe(sockets[1])};
}

}  // namespace os

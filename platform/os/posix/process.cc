#include "platform/os/process.h"

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <thread>

namespace os {
namespace {

constexpr int kSignalledStatus = 128;
constexpr std::chrono::milliseconds kPollInterval(1);

bool Transfer(decltype(&process_vm_readv) operation, uint32_t process, uint64_t address,
              std::string_view bytes) {
  const iovec local{const_cast<char*>(bytes.data()), bytes.size()};
  const iovec remote{reinterpret_cast<void*>(address), bytes.size()};
  return operation(static_cast<pid_t>(process), &local, 1, &remote, 1, 0) == std::ssize(bytes);
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, Pipe pipe) {
  const int socket = static_cast<int>(pipe.GetHandle());
  std::string path = program.string();
  std::string handle = std::to_string(socket);
  char* const arguments[] = {path.data(), handle.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Onto itself, which keeps it open in this child alone.
  int error = posix_spawn_file_actions_adddup2(&actions, socket, socket);
  pid_t id = 0;
  if (error == 0) error = posix_spawn(&id, path.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), path);

  id_ = static_cast<uint32_t>(id);
  // Fails harmlessly on a kernel that does not restrict tracing.
  prctl(PR_SET_PTRACER, static_cast<unsigned long>(id), 0UL, 0UL, 0UL);
}

ChildProcess::~ChildProcess() {
  Kill();
  while (waitpid(static_cast<pid_t>(id_), nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Only the destructor reaps, so the id cannot have passed to another process.
void ChildProcess::Kill() const { kill(static_cast<pid_t>(id_), SIGKILL); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    siginfo_t info{};
    if (waitid(P_PID, id_, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return std::nullopt;
    if (info.si_pid != 0) {
      return info.si_code == CLD_EXITED ? info.si_status : kSignalledStatus + info.si_status;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

ProcessMemory::ProcessMemory(uint32_t processId) : id_(processId) {}

ProcessMemory::~ProcessMemory() = default;

bool ProcessMemory::Read(uint64_t address, std::span<char> bytes) const {
  return Transfer(process_vm_readv, id_, address, {bytes.data(), bytes.size()});
}

bool ProcessMemory::Write(uint64_t address, std::string_view bytes) const {
  return Transfer(process_vm_writev, id_, address, bytes);
}

}  // namespace os

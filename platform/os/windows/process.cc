#include "platform/os/process.h"

#include <windows.h>

#include <string>
#include <system_error>
#include <vector>

namespace os {
namespace {

constexpr UINT kKilledStatus = 137;

void Require(BOOL succeeded) {
  if (succeeded) return;
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                          "The process cannot be started");
}

// Keeps a child from inheriting any handle but one.
class SoleInheritance {
 public:
  explicit SoleInheritance(HANDLE handle) : handle_(handle) {
    Require(SetHandleInformation(handle_, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT));
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    storage_.resize(size);
    Require(InitializeProcThreadAttributeList(List(), 1, 0, &size));
    Require(UpdateProcThreadAttribute(List(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handle_,
                                      sizeof(handle_), nullptr, nullptr));
  }
  SoleInheritance(const SoleInheritance&) = delete;
  SoleInheritance& operator=(const SoleInheritance&) = delete;
  ~SoleInheritance() { DeleteProcThreadAttributeList(List()); }

  LPPROC_THREAD_ATTRIBUTE_LIST List() {
    return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
  }

 private:
  HANDLE handle_;
  std::vector<char> storage_;
};

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, Pipe pipe) {
  SoleInheritance inheritance(reinterpret_cast<HANDLE>(pipe.GetHandle()));
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof(startup);
  startup.lpAttributeList = inheritance.List();

  std::wstring command = L"\"" + program.native() + L"\" " + std::to_wstring(pipe.GetHandle());
  PROCESS_INFORMATION started{};
  Require(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, /*inherit*/ TRUE,
                         EXTENDED_STARTUPINFO_PRESENT | DETACHED_PROCESS, nullptr, nullptr,
                         &startup.StartupInfo, &started));
  CloseHandle(started.hThread);
  id_ = started.dwProcessId;
  handle_ = started.hProcess;
}

ChildProcess::~ChildProcess() {
  Kill();
  WaitForSingleObject(handle_, INFINITE);
  CloseHandle(handle_);
}

void ChildProcess::Kill() const { TerminateProcess(handle_, kKilledStatus); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) const {
  DWORD status = 0;
  if (WaitForSingleObject(handle_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(handle_, &status)) {
    return std::nullopt;
  }
  return static_cast<int>(status);
}

ProcessMemory::ProcessMemory(uint32_t processId)
    : id_(processId),
      handle_(OpenProcess(PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION, FALSE, id_)) {}

ProcessMemory::~ProcessMemory() {
  if (handle_) CloseHandle(handle_);
}

bool ProcessMemory::Read(uint64_t address, std::span<char> bytes) const {
  return bytes.empty() || ReadProcessMemory(handle_, reinterpret_cast<const void*>(address),
                                            bytes.data(), bytes.size(), nullptr);
}

bool ProcessMemory::Write(uint64_t address, std::string_view bytes) const {
  return bytes.empty() || WriteProcessMemory(handle_, reinterpret_cast<void*>(address),
                                             bytes.data(), bytes.size(), nullptr);
}

}  // namespace os

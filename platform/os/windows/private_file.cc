#include "platform/os/private_file.h"

#include <windows.h>

#include <sddl.h>

#include <memory>
#include <random>
#include <system_error>

#include "platform/os/windows/private_file.h"

namespace os {
namespace {

using LocalMemory = std::unique_ptr<void, decltype(&LocalFree)>;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& file) {
  const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
  throw std::filesystem::filesystem_error(what, file, error);
}

UniqueHandle Own(HANDLE handle) {
  return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, CloseHandle};
}

// Windows refuses to replace a file while it is being read, and the other way round.
template <typename Attempt>
bool RetryWhileBusy(const Attempt& attempt) {
  constexpr int kRetries = 400;
  constexpr DWORD kPauseMilliseconds = 5;
  for (int retry = 0; !attempt(); ++retry) {
    const DWORD error = GetLastError();
    const bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
    if (!busy || retry == kRetries) return false;
    Sleep(kPauseMilliseconds);
  }
  return true;
}

// A security descriptor that inherits nothing and admits the process's user alone; null on failure.
LocalMemory UserOnlyDescriptor() {
  LocalMemory none(nullptr, LocalFree);
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return none;
  const UniqueHandle tokenOwner = Own(token);

  struct {
    TOKEN_USER user;
    BYTE sid[SECURITY_MAX_SID_SIZE];
  } information;
  DWORD size = 0;
  wchar_t* sid = nullptr;
  if (!GetTokenInformation(token, TokenUser, &information, sizeof information, &size) ||
      !ConvertSidToStringSidW(information.user.User.Sid, &sid)) {
    return none;
  }
  const LocalMemory sidOwner(sid, LocalFree);

  const std::wstring text = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1, &descriptor,
                                                       nullptr);
  return {descriptor, LocalFree};
}

void WriteNewFile(const std::filesystem::path& file, std::string_view content) {
  const LocalMemory descriptor = UserOnlyDescriptor();
  if (!descriptor) Fail("cannot secure", file);
  SECURITY_ATTRIBUTES security{sizeof security, descriptor.get(), FALSE};
  const UniqueHandle handle = Own(CreateFileW(file.c_str(), GENERIC_WRITE, 0, &security, CREATE_NEW,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!handle ||
      !WriteFile(handle.get(), content.data(), static_cast<DWORD>(content.size()), &written,
                 nullptr) ||
      written != content.size() || !FlushFileBuffers(handle.get())) {
    Fail("cannot write", file);
  }
}

// Locks the whole file for this writer. A synchronous LockFileEx would wait for as long as another
// writer holds its lock, so the lock is asked for without waiting, for a moment at most: a writer
// holds it for one write.
bool TakeTurn(HANDLE file, OVERLAPPED& whole) {
  constexpr ULONGLONG kLongestWaitMilliseconds = 200;
  constexpr DWORD kPauseMilliseconds = 1;
  const ULONGLONG deadline = GetTickCount64() + kLongestWaitMilliseconds;
  while (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                     MAXDWORD, &whole)) {
    if (GetLastError() != ERROR_LOCK_VIOLATION || GetTickCount64() >= deadline) return false;
    Sleep(kPauseMilliseconds);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  UniqueHandle handle = Own(nullptr);
  const bool opened = RetryWhileBusy([&] {
    handle = Own(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return handle != nullptr;
  });
  if (!opened) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    Fail("cannot open", file);
  }

  const DWORD size = GetFileSize(handle.get(), nullptr);
  if (size == INVALID_FILE_SIZE) Fail("cannot read", file);
  std::string content(size, '\0');
  DWORD count = 0;
  if (!ReadFile(handle.get(), content.data(), size, &count, nullptr)) Fail("cannot read", file);
  content.resize(count);
  return content;
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view content,
                      IfPresent ifPresent) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

  std::filesystem::path draft = file;
  draft += "." + std::to_string(std::random_device()());
  const std::unique_ptr<const wchar_t, decltype(&DeleteFileW)> cleanUp(draft.c_str(), DeleteFileW);
  WriteNewFile(draft, content);

  const DWORD flags = ifPresent == IfPresent::kReplace ? MOVEFILE_REPLACE_EXISTING : 0;
  const bool placed = RetryWhileBusy([&] {
    return MoveFileExW(draft.c_str(), file.c_str(), flags) ||
           (ifPresent == IfPresent::kKeep && GetLastError() == ERROR_ALREADY_EXISTS);
  });
  if (!placed) Fail("cannot write", file);
}

UniqueHandle OpenForAppending(const std::filesystem::path& file) {
  const LocalMemory descriptor = UserOnlyDescriptor();
  if (!descriptor) return Own(nullptr);
  SECURITY_ATTRIBUTES security{sizeof security, descriptor.get(), FALSE};
  // LockFileEx wants a handle opened with GENERIC_READ or GENERIC_WRITE, as its documentation says,
  // and Windows refuses one with FILE_APPEND_DATA alone (ERROR_ACCESS_DENIED). Wine grants the lock
  // either way, so only the access that the handle was granted shows this there. GENERIC_WRITE
  // would bring FILE_WRITE_DATA, with which a write may land anywhere; beside GENERIC_READ,
  // FILE_APPEND_DATA keeps every write at the end of the file.
  constexpr DWORD kAccess = GENERIC_READ | FILE_APPEND_DATA;
  // No second attempt: a name that a folder has taken, or a file that we may not open, would keep
  // answering the same while the caller, perhaps the host's window, waits.
  return Own(CreateFileW(file.c_str(), kAccess, FILE_SHARE_READ | FILE_SHARE_WRITE, &security,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void AppendToPrivateFile(const std::filesystem::path& file, std::string_view content) {
  const UniqueHandle handle = OpenForAppending(file);
  if (!handle) Fail("cannot open", file);
  // Not every file system appends in one step, so the writers also take turns.
  OVERLAPPED whole{};
  if (!TakeTurn(handle.get(), whole)) Fail("cannot lock", file);
  DWORD written = 0;
  const bool appended = WriteFile(handle.get(), content.data(), static_cast<DWORD>(content.size()),
                                  &written, nullptr) &&
                        written == content.size();
  UnlockFileEx(handle.get(), 0, MAXDWORD, MAXDWORD, &whole);
  if (!appended) Fail("cannot write", file);
}

std::string_view TextLineEnd() { return "\r\n"; }

}  // namespace os

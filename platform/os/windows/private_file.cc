#include "platform/os/private_file.h"

#include <windows.h>

#include <sddl.h>

#include <memory>
#include <random>
#include <system_error>

namespace os {
namespace {

using UniqueHandle = std::unique_ptr<void, decltype(&CloseHandle)>;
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

void AppendToPrivateFile(const std::filesystem::path& file, std::string_view content) {
  const LocalMemory descriptor = UserOnlyDescriptor();
  if (!descriptor) Fail("cannot secure", file);
  SECURITY_ATTRIBUTES security{sizeof security, descriptor.get(), FALSE};
  UniqueHandle handle = Own(nullptr);
  const bool opened = RetryWhileBusy([&] {
    handle = Own(CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             &security, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return handle != nullptr;
  });
  // Not every file system appends in one step, so the writers also take turns.
  OVERLAPPED whole{};
  if (!opened ||
      !LockFileEx(handle.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    Fail("cannot open", file);
  }
  DWORD written = 0;
  const bool appended = WriteFile(handle.get(), content.data(), static_cast<DWORD>(content.size()),
                                  &written, nullptr) &&
                        written == content.size();
  UnlockFileEx(handle.get(), 0, MAXDWORD, MAXDWORD, &whole);
  if (!appended) Fail("cannot write", file);
}

}  // namespace os

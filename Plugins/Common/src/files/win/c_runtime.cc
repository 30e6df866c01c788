#include "files/win/c_runtime.h"

#include <direct.h>

#include "files/c_files.h"
#include "files/file_names.h"

namespace veltr {
namespace {

const char* FoundName(const FindRecord& record) {
  static char name[os::kMaxPath];
  StorePath(os::OemToAnsiText(record.data.name), name);
  return name;
}

}  // namespace

int ChangeFolder(const char* path) { return IsUsablePath(path) ? _chdir(path) : -1; }

void CurrentFolder(std::span<char, os::kMaxPath> out) {
  if (!_getcwd(out.data(), os::kMaxPath)) out.front() = 0;
}

const char* FindFirstName(const char* folder, const char* pattern, FindRecord& record) {
  record.handle = FindRecord::kClosed;
  if (!IsUsablePath(pattern) || ChangeFolder(folder) != 0) return nullptr;
  record.handle = _findfirst64i32(pattern, &record.data);
  return record.handle != FindRecord::kClosed ? FoundName(record) : nullptr;
}

const char* FindNextName(FindRecord& record) {
  if (record.handle == FindRecord::kClosed) return nullptr;
  return _findnext64i32(record.handle, &record.data) == 0 ? FoundName(record) : nullptr;
}

void FindCloseRecord(FindRecord& record) {
  if (record.handle != FindRecord::kClosed) _findclose(record.handle);
  record.handle = FindRecord::kClosed;
}

bool FileAccessible(const char* path, int mode) {
  return IsUsablePath(path) && _access(path, mode) == 0;
}

int FileStat(const char* path, struct _stat64i32* status) {
  if (!path || !status) return 0;
  return IsUsablePath(path) ? _stat64i32(os::AnsiToOemText(path).c_str(), status) : -1;
}

}  // namespace veltr

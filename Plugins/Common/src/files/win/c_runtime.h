// Folders and file facts through the C runtime. A path that is null or too long fails. Main thread
// only.
#pragma once

#include <io.h>
#include <sys/stat.h>

#include <cstdint>
#include <span>

#include "platform/os/narrow_paths.h"

namespace veltr {

// 0, or -1 when it fails.
int ChangeFolder(const char* path);
// Empty text when it is unknown.
void CurrentFolder(std::span<char, os::kMaxPath> out);

struct FindRecord {
  static constexpr intptr_t kClosed = -1;

  _finddata64i32_t data{};
  intptr_t handle = kClosed;
};

// The first makes `folder` the current one. Both answer null when nothing is left, and otherwise a
// name that lasts until the next call of either.
const char* FindFirstName(const char* folder, const char* pattern, FindRecord& record);
const char* FindNextName(FindRecord& record);
void FindCloseRecord(FindRecord& record);

// The mode is that of _access.
bool FileAccessible(const char* path, int mode);

// As _stat64i32, but 0 for a null argument.
int FileStat(const char* path, struct _stat64i32* status);

}  // namespace veltr

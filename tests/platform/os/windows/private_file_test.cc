// How the log's appends behave on Windows, where several processes write to one file.
#include "platform/os/windows/private_file.h"

#include <gtest/gtest.h>
#include <winternl.h>

#include <system_error>

#include "platform/os/private_file.h"
#include "tests/support/temp_folder.h"

namespace os {
namespace {

ACCESS_MASK GrantedAccess(HANDLE handle) {
  PUBLIC_OBJECT_BASIC_INFORMATION information{};
  const NTSTATUS status =
      NtQueryObject(handle, ObjectBasicInformation, &information, sizeof information, nullptr);
  EXPECT_EQ(status, 0);
  return information.GrantedAccess;
}

// Windows locks a file only through a handle with read or write access, which Wine does not ask
// for; the access that the handle was granted shows it all the same.
TEST(Appending, GoesThroughAHandleThatMayBeLockedAndWritesOnlyAtTheEnd) {
  const test::TempFolder folder;
  const UniqueHandle handle = OpenForAppending(folder / "log");
  ASSERT_TRUE(handle);
  const ACCESS_MASK access = GrantedAccess(handle.get());
  EXPECT_EQ(access & FILE_GENERIC_READ, FILE_GENERIC_READ);
  EXPECT_TRUE(access & FILE_APPEND_DATA);
  EXPECT_FALSE(access & FILE_WRITE_DATA);
}

TEST(Appending, GivesUpWhileAnotherWriterKeepsItsTurn) {
  const test::TempFolder folder;
  const std::filesystem::path file = folder / "log";
  AppendToPrivateFile(file, "first ");

  {
    const UniqueHandle other(
        CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
        CloseHandle);
    ASSERT_NE(other.get(), INVALID_HANDLE_VALUE);
    OVERLAPPED whole{};
    ASSERT_TRUE(LockFileEx(other.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));
    EXPECT_THROW(AppendToPrivateFile(file, "lost "), std::system_error);

    ASSERT_TRUE(UnlockFileEx(other.get(), 0, MAXDWORD, MAXDWORD, &whole));
    AppendToPrivateFile(file, "last");
  }
  EXPECT_EQ(ReadWholeFile(file), "first last");
}

}  // namespace
}  // namespace os

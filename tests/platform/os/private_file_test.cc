#include "platform/os/private_file.h"

#include <gtest/gtest.h>

#include <future>
#include <iterator>
#include <system_error>

#include "platform/os/module.h"
#include "tests/support/temp_folder.h"

namespace os {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFile, IsReplacedOrKeptAndLeavesNoDraft) {
  const test::TempFolder folder;
  const fs::path file = folder / "new" / "secret";
  EXPECT_EQ(ReadWholeFile(file), std::nullopt);

  const std::string binary("first\0\r\n\x1A", 9);
  WritePrivateFile(file, binary, IfPresent::kKeep);
  WritePrivateFile(file, "second", IfPresent::kKeep);
  EXPECT_EQ(ReadWholeFile(file), binary);
  WritePrivateFile(file, "");
  EXPECT_EQ(ReadWholeFile(file), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "new"), {}), 1);

  // Windows keeps access lists, which these bits do not show.
  const bool hasModeBits = ProgramFileName("").empty();
  if (hasModeBits) {
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_THROW(WritePrivateFile(file / "below", "x"), std::system_error);
}

TEST(PrivateFile, ReadersSeeOneVersionWhole) {
  const test::TempFolder folder;
  const std::string versions[] = {std::string(20'000, 'a'), std::string(50'000, 'b')};
  WritePrivateFile(folder / "file", versions[0]);

  std::future<void> writer = std::async(std::launch::async, [&] {
    for (int i = 0; i < 20; ++i) WritePrivateFile(folder / "file", versions[i % 2]);
  });
  while (writer.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    const std::optional<std::string> content = ReadWholeFile(folder / "file");
    ASSERT_TRUE(content == versions[0] || content == versions[1]);
  }
  writer.get();
}

TEST(PrivateFile, IsAppendedToOnlyWhereItsNameIsFree) {
  const test::TempFolder folder;
  const fs::path file = folder / "log";
  AppendToPrivateFile(file, "first ");
  AppendToPrivateFile(file, "last");
  EXPECT_EQ(ReadWholeFile(file), "first last");

  fs::create_directory(folder / "taken");
  EXPECT_THROW(AppendToPrivateFile(folder / "taken", "lost"), std::system_error);
  EXPECT_THROW(AppendToPrivateFile(folder / "missing" / "log", "lost"), std::system_error);
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace os

#include <windows.h>

#include <sddl.h>

#include <set>

#include "files/win/access.h"
#include "files/win/c_runtime.h"
#include "platform/os/system.h"
#include "tests/common/files/files_test.h"

namespace veltr {
namespace {

using WindowsFilesTest = FilesTest;

TEST(Dacl, OnlyAnInheritableGrantOfEverythingToEveryoneCounts) {
  const std::pair<const char*, bool> cases[] = {
      {"D:(A;OI;GA;;;WD)", true},
      {"D:(A;;FR;;;BA)(A;CI;FA;;;WD)", true},
      {"D:(A;;GA;;;WD)", false},
      {"D:(A;OICI;FR;;;WD)", false},
      {"D:(A;OI;GA;;;BA)", false},
      {"D:(D;OI;GA;;;WD)", false},
      {"O:BA", false},
  };
  for (const auto& [text, expected] : cases) {
    void* descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(text, SDDL_REVISION_1,
                                                                     &descriptor, nullptr));
    EXPECT_EQ(GrantsEveryoneAllRights(descriptor), expected) << text;
    LocalFree(descriptor);
  }
  SECURITY_DESCRIPTOR open;
  InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
  EXPECT_TRUE(GrantsEveryoneAllRights(&open));
}

TEST_F(WindowsFilesTest, WritabilityGoesByAttributesAndThenByTheDacl) {
  const CHostPath folder = At("folder");
  EXPECT_TRUE(folder.CreateFolder(nullptr) && folder.CreateFolder(nullptr) && folder.IsFolder());
  EXPECT_FALSE(At("missing/folder").CreateFolder(nullptr));
  const CHostPath file = Write("file");

  os::WriteEnvironment("OS", "Other");
  EXPECT_TRUE(file.IsWritable() && folder.IsWritable());
  EXPECT_FALSE(At("missing").IsWritable());
  SetFileAttributesW(Native("file").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(file.IsWritable());
  SetFileAttributesW(Native("file").c_str(), FILE_ATTRIBUTE_NORMAL);

  os::WriteEnvironment("OS", "Windows_NT");
  EXPECT_FALSE(file.IsWritable());
}

TEST_F(WindowsFilesTest, TheCRuntimeFindsAndMeasuresFiles) {
  char before[os::kMaxPath];
  CurrentFolder(before);
  Write("a.pdf", "123");
  Write("b.pdf");
  Write("c.txt");

  FindRecord record;
  EXPECT_FALSE(FindFirstName(At("missing").CString().c_str(), "*", record) || FindNextName(record));
  std::set<std::string> names;
  for (const char* name = FindFirstName(At("").CString().c_str(), "*.pdf", record); name;
       name = FindNextName(record)) {
    names.insert(name);
  }
  FindCloseRecord(record);
  EXPECT_EQ(names, (std::set<std::string>{"a.pdf", "b.pdf"}));

  struct _stat64i32 status {};
  EXPECT_EQ(FileStat("a.pdf", &status), 0);
  EXPECT_EQ(status.st_size, 3);
  EXPECT_EQ(FileStat("missing", &status), -1);
  EXPECT_TRUE(FileAccessible("c.txt", 0) && !FileAccessible("missing", 0));
  EXPECT_EQ(ChangeFolder(nullptr), -1);
  EXPECT_EQ(ChangeFolder(before), 0);
}

TEST(CodePages, OemAndAnsiTextConvertBothWays) {
  if (GetACP() != 1252 || (GetOEMCP() != 437 && GetOEMCP() != 850)) GTEST_SKIP();
  EXPECT_EQ(os::OemToAnsiText("caf\x82"), "caf\xE9");
  EXPECT_EQ(os::AnsiToOemText("caf\xE9"), "caf\x82");
}

}  // namespace
}  // namespace veltr

// What the host must keep safe in the user's name: their files and their credentials.

#include <filesystem>

#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "standins/host/account/credentials.h"
#include "standins/host/core/configuration.h"
#include "tests/support/host_test.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using veltr::gMorvViewUserInterfaceHFT;

class AccountTest : public test::HostTest {
 protected:
  // Whether the clean-up of `folder` removes a file in it.
  static bool IsCleanedUp(const fs::path& folder) {
    fs::create_directories(folder);
    test::Spit(folder / "file", "content");
    gMorvViewUserInterfaceHFT->CleanUpStorageFolder(folder.string().c_str());
    return !fs::exists(folder / "file");
  }

  const fs::path local = Configuration::Get().LocalDataFolder();
};

TEST_F(AccountTest, CleanUpStaysBeneathTheLocalDataFolder) {
  EXPECT_TRUE(IsCleanedUp(local / "cache"));
  const test::TempFolder elsewhere;
  for (const fs::path& folder : {elsewhere.Path(), home.Path(), local, home / "local-not",
                                 Configuration::Get().TenantFolder(), local / ".." / "tenant"}) {
    EXPECT_FALSE(IsCleanedUp(folder)) << folder;
  }

  std::error_code noLinks;
  fs::create_directory_symlink(elsewhere.Path(), local / "cache" / "link", noLinks);
  if (noLinks) return;
  EXPECT_FALSE(IsCleanedUp(local / "cache" / "link"));
  EXPECT_TRUE(IsCleanedUp(local / "cache"));
  EXPECT_TRUE(fs::exists(elsewhere / "file"));
}

TEST_F(AccountTest, CredentialStoreKeepsToItsTemplateAndSurvivesADamagedFile) {
  const CredentialStoreOps& credentials = gMorvViewUserInterfaceHFT->credentials;
  const veltr::UniqueCabinet record = veltr::NewCabinet();
  veltr::PutStringCopy(record.get(), "token", "secret");

  test::Spit(Credentials::File(), "[damaged");
  EXPECT_FALSE(credentials.AddRecord("store", "profile", record.get()));
  ASSERT_TRUE(credentials.Create("store", record.get()));
  EXPECT_TRUE(credentials.AddRecord("store", "profile", record.get()));
  EXPECT_FALSE(credentials.AddRecord("store", "profile", record.get()));
  veltr::PutStringCopy(record.get(), "stranger", "value");
  EXPECT_FALSE(credentials.AddRecord("store", "other", record.get()));
}

}  // namespace
}  // namespace standin

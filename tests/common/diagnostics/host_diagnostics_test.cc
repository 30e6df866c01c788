#include <filesystem>
#include <sstream>
#include <string>

#include "diagnostics/debug_log.h"
#include "diagnostics/host_checks.h"
#include "host/tables.h"
#include "platform/os/module.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/preferences.h"
#include "standins/host/tables.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace std::string_literals;
using standin::Configuration;
using standin::Preferences;
using HostDiagnosticsTest = test::HostTest;

TEST_F(HostDiagnosticsTest, TheDebugLogIsWrittenOnlyOnRequest) {
  const std::filesystem::path file = os::ModulePath(gPluginModule).replace_filename("VELTR.log");
  const auto run = [] {
    DebugLogStart();
    DebugLogLine("100%s sure");
    DebugLogClose();
  };
  std::filesystem::remove(file);
  run();
  Preferences::Get().Set("General/Debug", "Y"s);
  Gate().FailCall("preferences.CopyString");
  run();
  EXPECT_FALSE(std::filesystem::exists(file));

  run();
  run();
  std::istringstream log(test::Slurp(file));
  std::filesystem::remove(file);
  std::string line;
  for (const char* start : {"*** Starting Log at ", "100%s sure", "*** Closing Log at "}) {
    EXPECT_TRUE(std::getline(log, line) && line.starts_with(start)) << line;
  }
  EXPECT_FALSE(std::getline(log, line));
}

TEST(HostChecks, TheHostIsKnownByItsExactFileName) {
  EXPECT_TRUE(IsForeignHostProcess());
  EXPECT_FALSE(IsForeignExecutable("C:\\Quarn\\MorvRd32.exe") || IsForeignExecutable("other.exe"));
  EXPECT_TRUE(IsForeignExecutable("C:\\morvane.exe") && IsForeignExecutable("C:\\MyMorvane.exe"));
}

TEST_F(HostDiagnosticsTest, WithoutAPreferenceTheHostsLanguageDecides) {
  EXPECT_TRUE(IsEnglishHost());
}

TEST_F(HostDiagnosticsTest, TheLanguagePreferenceOverridesTheHostOnceAndForAll) {
  Preferences::Get().Set("General/Language", "DEU and more"s);
  EXPECT_FALSE(IsEnglishHost());
  Preferences::Get().Remove("General/Language");
  EXPECT_FALSE(IsEnglishHost());
}

TEST_F(HostDiagnosticsTest, TheInterfaceIsAskedOnceItsTableIsNewEnough) {
  Configuration::Get().darkTheme = true;
  standin::Tables::Get().SetVersion("MorvViewUserInterface", 0x60000);
  EXPECT_FALSE(CachedHostUiAnswer());
  EXPECT_TRUE(gMorvViewUserInterfaceHFT);

  standin::Tables::Get().SetVersion("MorvViewUserInterface", 0xA0000);
  gCoreToolHFT = nullptr;
  EXPECT_TRUE(CachedHostUiAnswer());
  Configuration::Get().darkTheme = false;
  EXPECT_TRUE(CachedHostUiAnswer());
}

}  // namespace
}  // namespace veltr

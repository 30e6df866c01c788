#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <thread>

#include "base/chunk_size.h"
#include "base/edition.h"
#include "base/engine_ids.h"
#include "base/log.h"
#include "base/preferences.h"
#include "base/settings.h"
#include "base/storage.h"
#include "base/text_lists.h"
#include "host/tables.h"
#include "platform/mipns/protection_profile.h"
#include "platform/os/folders.h"
#include "platform/os/module.h"
#include "standins/host/account/user.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/preferences.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using standin::Configuration;
using standin::Preferences;
using standin::User;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// On Windows all tests share the user's one log, so each marks its own lines.
class LogTest : public test::HostTest {
 protected:
  LogTest() { std::filesystem::create_directories(folder); }

  std::vector<std::string> MarkedLines() const {
    std::istringstream log(test::Slurp(folder / "veltrLog.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
      if (line.ends_with('\r')) line.pop_back();
      if (line.find(mark) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  const std::filesystem::path folder = os::NativePath(GetLocalStoragePath());
  const std::string mark = home.Path().filename().string();
};

TEST_F(LogTest, StaysOffWhenItWasOffAtFirst) {
  WriteLogLine(mark);
  Preferences::Get().Set("MicrosoftAIP/EnableLogging", true);
  WriteLogLine(mark);
  EXPECT_THAT(MarkedLines(), IsEmpty());
}

TEST_F(LogTest, OutsideTextCannotForgeALine) {
  Preferences::Get().Set("MicrosoftAIP/EnableLogging", true);
  WriteLogLine(mark, " ", -7, " a\r\nSat Dec 19 14:02:03 2026  \xE2\x80\xA8", mark);

  const std::vector<std::string> lines = MarkedLines();
  ASSERT_EQ(lines.size(), 1u);
  constexpr size_t kStampSize = sizeof("Sat Dec 19 14:02:03 2026") - 1;
  EXPECT_THAT(lines[0].substr(0, kStampSize), testing::MatchesRegex("... ... .. ..:..:.. 2..."));
  EXPECT_EQ(lines[0].substr(kStampSize),
            "  " + mark + R"( -7 a\x0D\x0ASat Dec 19 14:02:03 2026  \xE2\x80\xA8)" + mark);
}

TEST_F(LogTest, WritesTextAsGivenAndEscapesWhatIsNoText) {
  struct Case {
    const char* given;
    const char* written;
  };
  const Case cases[] = {
      {"Confidential\\Служебно 機密 🔒 café", "Confidential\\Служебно 機密 🔒 café"},
      {"a\tb\x7F", R"(a\x09b\x7F)"},
      {"next\xC2\x85line", R"(next\xC2\x85line)"},
      {"\xE2\x80\xA9", R"(\xE2\x80\xA9)"},
      {"\xFF\xC3 \xE2\x80", R"(\xFF\xC3 \xE2\x80)"},
      {"\xC0\x8A", R"(\xC0\x8A)"},
      {"\xED\xA0\x80", R"(\xED\xA0\x80)"},
      {"\xF4\x90\x80\x80", R"(\xF4\x90\x80\x80)"},
  };
  Preferences::Get().Set("MicrosoftAIP/EnableLogging", true);
  for (const Case& entry : cases) WriteLogLine(mark, " ", entry.given);

  const std::vector<std::string> lines = MarkedLines();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_THAT(lines[i], EndsWith("  " + mark + " " + cases[i].written)) << cases[i].written;
  }
}

// Each line is one write, and its end is the system's: CR LF on Windows, where Notepad wants it.
TEST_F(LogTest, EndsEachLineAsTheSystemDoes) {
  Preferences::Get().Set("MicrosoftAIP/EnableLogging", true);
  const std::string messages[] = {mark + " first", mark + " second", mark + " trailing\r"};
  for (const std::string& message : messages) WriteLogLine(message);

  const bool onWindows = os::ProgramFileName("x") == "x.exe";
  const std::string end = onWindows ? "\r\n" : "\n";
  const std::string log = test::Slurp(folder / "veltrLog.txt");
  for (const std::string& message : {messages[0], messages[1], mark + R"( trailing\x0D)"}) {
    const size_t at = log.find(message);
    ASSERT_NE(at, std::string::npos) << message;
    const size_t next = at + message.size() + end.size();
    EXPECT_EQ(log.substr(at + message.size(), end.size()), end) << message;
    // Where the next line begins, its weekday does.
    EXPECT_TRUE(next == log.size() || std::isupper(static_cast<unsigned char>(log[next])))
        << message;
  }
}

TEST_F(LogTest, LongLinesFromManyThreadsStayWhole) {
  Preferences::Get().Set("MicrosoftAIP/EnableLogging", true);
  constexpr size_t kLength = 20000;
  constexpr size_t kLinesEach = 10;
  const std::string letters = "abcd";
  {
    std::vector<std::jthread> threads;
    for (const char letter : letters) {
      threads.emplace_back([&, letter] {
        for (size_t i = 0; i < kLinesEach; ++i) WriteLogLine(mark, std::string(kLength, letter));
      });
    }
  }
  const std::vector<std::string> lines = MarkedLines();
  EXPECT_EQ(lines.size(), letters.size() * kLinesEach);
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.ends_with(mark + std::string(kLength, line.back())));
  }
}

class EngineIdTest : public test::HostTest {
 protected:
  static void SaveIdsOfVersion(const std::string& version) {
    Preferences::Get().Set("MicrosoftAIP/MIPSDKVersion", version);
    for (const std::string key :
         {"PolicyEngineId", "ProtectionEngineId", "PolicyEngineIdSand", "ProtectionEngineIdSand"}) {
      Preferences::Get().Set("MicrosoftAIP/" + key, "saved " + key);
    }
  }

  const std::string sdkVersion = mipns::ProtectionProfile::GetVersion();
};

TEST_F(EngineIdTest, TheBrokersIdsServeOnlyInBrokerMode) {
  SaveIdsOfVersion(sdkVersion);
  EXPECT_EQ(GetSavedEngineId(Side::kPolicy), "saved PolicyEngineId");
  gSandboxed = true;
  EXPECT_EQ(GetSavedEngineId(Side::kPolicy), "saved PolicyEngineIdSand");
  EXPECT_EQ(GetSavedEngineId(Side::kProtection), "saved ProtectionEngineIdSand");
  Preferences::Get().Set("FeatureLockdown/MIPEnableWinHTTP", true);
  EXPECT_EQ(GetSavedEngineId(Side::kProtection), "saved ProtectionEngineId");
  EXPECT_THAT(User::Get().cleanedFolders, IsEmpty());
}

TEST_F(EngineIdTest, AnotherSdkVersionDropsIdsAndCachesOnce) {
  gSandboxed = true;
  SaveIdsOfVersion("0.0");
  EXPECT_EQ(GetSavedEngineId(Side::kPolicy), "");
  EXPECT_THAT(Preferences::Get().All(),
              ElementsAre(testing::Pair("MicrosoftAIP/MIPSDKVersion", sdkVersion)));
  EXPECT_THAT(User::Get().cleanedFolders,
              ElementsAre(GetLocalStoragePath(), EndsWith("Low\\Microsoft\\RMSLocalStorage")));

  SaveIdsOfVersion("0.0");
  EXPECT_EQ(GetSavedEngineId(Side::kPolicy), "saved PolicyEngineIdSand");
}

TEST_F(EngineIdTest, EachKeyIsSavedOnceThereIsAnId) {
  CheckMipSdkVersion();
  for (const char* id : {"", "first", "second"}) {
    SaveEngineIdOnce(Side::kPolicy, EngineHome::kInProcess, [id] { return id; });
  }
  SaveEngineIdOnce(Side::kPolicy, EngineHome::kBroker, [] { return "broker"; });
  EXPECT_EQ(GetSavedEngineId(Side::kPolicy), "first");
  EXPECT_EQ(GetSavedEngineId(Side::kProtection), "");
  gSandboxed = true;
  EXPECT_EQ(GetSavedEngineId(Side::kPolicy), "broker");
}

using HostFactsTest = test::HostTest;

TEST_F(HostFactsTest, OnlyTheReaderPresentsItselfAsTheReader) {
  Configuration::Get().product.reset();
  EXPECT_EQ(VELTRUtils::GetProductKind(), ProductKind::kUnknown);
  EXPECT_EQ(VELTRUtils::GetApplicationInfo().applicationId, settings::kFullClientId);
  Configuration::Get().BecomeReader();
  EXPECT_EQ(VELTRUtils::GetApplicationInfo().applicationId, settings::kReaderClientId);
  EXPECT_EQ(VELTRUtils::GetApplicationInfo().applicationName, "Quarn Morvane Reader");
}

TEST_F(HostFactsTest, LocaleIsEmptyWhenTheHostDoesNotTell) {
  EXPECT_EQ(VELTRUtils::GetMIPLocale(), "en-US");
  Configuration::Get().locale.clear();
  EXPECT_EQ(VELTRUtils::GetMIPLocale(), "");
}

TEST(ChunkSizeTest, GrowsBeyondHalfAGigabyte) {
  EXPECT_EQ(VELTRUtils::GetChunkSize(524'288'000), 0x1400000);
  EXPECT_EQ(VELTRUtils::GetChunkSize(524'288'001), 0x1E00000);
}

TEST(TextListTest, SeparatorsStandOnlyBetweenItems) {
  EXPECT_EQ(VELTRUtils::JoinLabelNameHierarchy({}), "");
  EXPECT_EQ(VELTRUtils::JoinLabelNameHierarchy({"Confidential", "Finance"}),
            "Confidential\\Finance");
  EXPECT_THAT(VELTRUtils::SplitString("/a//bc;d", "/;"), ElementsAre("a", "bc", "d"));
  EXPECT_THAT(VELTRUtils::SplitString("//", "/"), IsEmpty());
}

}  // namespace
}  // namespace veltr

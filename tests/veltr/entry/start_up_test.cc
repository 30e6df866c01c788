/*
 * Starts the plug-in inside a simulated host and checks how far it gets: to the handshake, to the
 * import of further tables, or to the running state. A test first creates the host, then changes
 * its configuration, tables or gate, and only then starts the plug-in, because the start is what
 * reads them. Several tests also ask the host for leaks once the plug-in is gone.
 */
#include <gtest/gtest.h>

#include "standins/host/core/atoms.h"
#include "standins/host/core/configuration.h"
#include "standins/host/gate.h"
#include "standins/host/host.h"
#include "standins/host/plugin.h"
#include "standins/host/tables.h"
#include "standins/host/ui/resources.h"
#include "tests/support/temp_folder.h"

namespace standin {
namespace {

using Step = Plugin::Step;

// How far the plug-in gets in a host that `prepare` has changed.
template <typename Prepare>
Step StartAfter(Prepare prepare, uint32_t handshakeVersion = kHandshakeVersion) {
  const test::TempFolder home;
  const Host host(home.Path());
  prepare();
  // The temporary plug-in is destroyed at the end of this statement, so the leak check below sees
  // only what has outlived it.
  const Step step = Plugin().Start(handshakeVersion);
  EXPECT_EQ(host.Leaks(), "");
  return step;
}

TEST(StartUp, AnnouncesItselfAndFillsTheAtomTable) {
  const test::TempFolder home;
  const Host host(home.Path());
  Plugin plugin;
  ASSERT_EQ(plugin.Start(), Step::kRunning);
  EXPECT_EQ(Atoms::Get().NameOf(plugin.Record().name), "QRNB:VELTR");

  // Tracing begins after the start, so the count covers `init` alone. It has to be updated
  // whenever `init` makes more or fewer atoms.
  Gate::Get().StartTrace();
  EXPECT_TRUE(plugin.Record().init());
  EXPECT_EQ(Gate::Get().TracedCalls("atoms.FromString"), 399u);
}

TEST(StartUp, TheLibraryCarriesItsStringsAndAsksForThoseOfAnotherLanguage) {
  const test::TempFolder home;
  const Host host(home.Path());
  Configuration::Get().language = "FRA";
  Plugin plugin;
  Gate::Get().StartTrace();
  ASSERT_EQ(plugin.Start(), Step::kRunning);
  EXPECT_EQ(Gate::Get().TracedCalls("languages.LoadLanguageModule"), 1u);

  HostModule module = plugin.Library().Handle();
  // The library's own dictionary stays "ENU" although the host runs in "FRA"; the other language
  // is only asked for, once, during the start.
  EXPECT_EQ(FindDictionaryString(module, "IDS_LANGUAGE"), "ENU");
  EXPECT_TRUE(os::FindModuleResource(module, "ZDCT", "10000"));
}

TEST(StartUp, MeetsANewerHostHalfwayAndRefusesAnOlderOne) {
  EXPECT_EQ(StartAfter([] {}, 0x30000), Step::kRunning);
  EXPECT_EQ(StartAfter([] {}, 0x10000), Step::kHandshake);
}

TEST(StartUp, StopsAtTheStepThatMissesItsTable) {
  // Each table is withheld on its own. The last group is optional: the plug-in still runs without
  // it.
  const std::pair<Step, std::vector<const char*>> cases[] = {
      {Step::kHandshake,
       {"Core", "MorvSupport", "Nox", "PDModel", "PDFEditWrite", "PDFEditRead", "PDSysFont",
        "PagePDEContent", "MorvView", "PDSWrite", "PDSRead", "Win", "QSExtra"}},
      {Step::kImport, {"CoreTool", "MorvViewUserInterface", "PDMetadata", "DigSigPrivHFT"}},
      {Step::kRunning, {"UITCORE", "SandboxHFT"}},
  };
  for (const auto& [step, names] : cases) {
    for (const char* name : names) {
      EXPECT_EQ(StartAfter([&] { Tables::Get().Withhold(name); }), step) << name;
    }
  }
}

TEST(StartUp, ASandboxedHostMustOfferItsSandboxTable) {
  EXPECT_EQ(StartAfter([] {
              Configuration::Get().sandboxed = true;
              Tables::Get().Withhold("SandboxHFT");
            }),
            Step::kImport);
}

TEST(StartUp, TakesOlderTablesDownToTheirMinimumVersion) {
  // Brackets the minimum versions. PDSysFont, for example, passes with 0x40005 and stops the
  // handshake with 0x20003, so its minimum lies above the second and not above the first.
  const struct {
    const char* name;
    uint32_t version;
    Step step;
  } cases[] = {
      {"Core", 0x50000, Step::kRunning},          {"PDSysFont", 0x40005, Step::kRunning},
      {"PDSysFont", 0x20003, Step::kHandshake},   {"Nox", 0x50001, Step::kHandshake},
      {"MorvSupport", 0x60000, Step::kHandshake}, {"CoreTool", 0x50010, Step::kImport},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartAfter([&] { Tables::Get().SetVersion(c.name, c.version); }), c.step) << c.name;
  }
}

TEST(StartUp, AHostErrorAtAnyCallFailsItWithoutALeak) {
  const test::TempFolder home;
  // Goes through 1 to 81 one by one, then 141, 201 and so on up to 441, and from there one by one
  // again, so that the calls after the table are all tried.
  for (uint64_t nth = 1;; nth += nth > 80 && nth < 440 ? 60 : 1) {  // Skims the atom table.
    const Host host(home.Path());
    Gate::Get().FailCall(nth);
    const Step step = Plugin().Start();
    EXPECT_EQ(host.Leaks(), "") << nth;
    // A failed call may stop the start at any step, so such a round checks for leaks only. The
    // first round without a failure must reach the running state and ends the loop.
    if (Gate::Get().HasFailed()) continue;
    EXPECT_EQ(step, Step::kRunning);
    break;
  }
}

}  // namespace
}  // namespace standin

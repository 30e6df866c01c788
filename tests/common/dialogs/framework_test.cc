#include <utility>

#include "dialogs/environment.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/events.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/dialogs/icons.h"
#include "standins/host/documents/sample.h"
#include "standins/host/tables.h"
#include "standins/host/ui/cursors.h"
#include "standins/host/ui/windows.h"
#include "tests/common/dialogs/sample_dialog.h"

namespace veltr {
namespace {

using test::SampleDialog;
using FrameworkTest = test::DialogTest;

TEST_F(FrameworkTest, OkClosesOnlyAValidDialogAndHelpShowsTheTopic) {
  const auto document = standin::NewSampleDocument();
  {
    SampleDialog dialog(log);
    dialog.SetHelpTopic("old");
    dialog.SetHelpTopic("labels");
    Dialogs().user = [&](WDGDialogRec& shown) {
      EXPECT_TRUE(Services().blockedDocuments.contains(document->View()));
      EXPECT_TRUE(Services().frontWrapper->shown && !Services().frontWrapper->dockable);
      EXPECT_EQ(standin::Cursors::Get().current, &standin::Cursors::Get().arrow);
      EXPECT_NE(standin::Icons::Get().provider, nullptr);
      shown[kHelpItemId].Click();
      dialog.valid = false;
      shown[kOkItemId].Click();
      EXPECT_FALSE(shown.closedBy);
      dialog.valid = true;
      shown[kOkItemId].Click();
    };
    EXPECT_EQ(dialog.Run(), kOkItemId);
    EXPECT_EQ(log, "committed destroyed ");
    EXPECT_EQ(dialog.HostDialog(), nullptr);
  }
  EXPECT_EQ(Services().helpShown, std::vector<std::string>{"labels"});
  EXPECT_EQ(standin::Icons::Get().provider, nullptr);
  EXPECT_TRUE(standin::Events::Get().recorded.empty());
}

// A button object's destructor is the only caller of items.Destroy.
TEST_F(FrameworkTest, EachButtonObjectGoesOnceHoweverTheDialogEnds) {
  const std::pair<std::function<void()>, const char*> endings[] = {
      {[&] { Run(nullptr); }, "destroyed deleted "},
      {[&] { (*(new SampleDialog(log))->Open())[kOkItemId].Click(); },
       "committed destroyed deleted "},
      {[&] { Wdg().dialogs.Destroy((new SampleDialog(log))->Open()); }, "destroyed deleted "},
      {[&] { SampleDialog(log).Open(); }, "deleted "},
      {[&] {
         auto* dialog = new SampleDialog(log);
         WDGDialog shown = dialog->Open();
         dialog->Show(true);
         EXPECT_TRUE(shown->window->IsVisible() && Services().frontWrapper->shown);
         DeferredDeleteDialog(dialog);
         EXPECT_FALSE(shown->window->IsVisible() || Services().frontWrapper->shown);
         standin::MainLoop::Get().RunDeferred();
       },
       "deleted "},
      {[&] {
         auto* dialog = new SampleDialog(log);
         WDGDialog shown = dialog->Open();
         DeferredDeleteDialog(dialog);
         Wdg().dialogs.Destroy(shown);
         standin::MainLoop::Get().RunDeferred();
       },
       "destroyed deleted "},
  };
  for (const bool itemsFirst : {false, true}) {
    Dialogs().itemsEndFirst = itemsFirst;
    for (const auto& [end, expected] : endings) {
      log.clear();
      Gate().StartTrace();
      end();
      EXPECT_EQ(log, expected);
      EXPECT_EQ(Gate().TracedCalls("items.Destroy"), 2u) << expected;
      EXPECT_EQ(host.Leaks(), "") << expected;
    }
  }
}

TEST_F(FrameworkTest, ADialogThatCannotBeSetUpStaysItsCallers) {
  for (const char* entry : {"windowWrappers.New", "dialogs.FindItem", "windowWrappers.Place"}) {
    log.clear();
    SampleDialog dialog(log);
    Gate().FailCall(entry);
    EXPECT_EQ(dialog.Open(), nullptr) << entry;
    EXPECT_EQ(log, "destroyed ");
    EXPECT_EQ(host.Leaks(), "");
  }
  for (const auto layout : {test::kUnendedLayout, test::Layout{}}) {
    EXPECT_EQ(test::RaisedBy([&] { Run(nullptr, layout); }), kHostErrGeneral);
  }
  // Only the showing of the wrapper may fail without harm.
  Gate().FailCall("windowWrappers.Show");
  EXPECT_EQ(Run(nullptr), kCancelItemId);

  gUITCOREHFT = nullptr;
  EXPECT_EQ(Run(nullptr), 0);
}

TEST_F(FrameworkTest, TheStyleDecidesModalityAndWindowFlags) {
  const std::tuple<int32_t, Modality, uint32_t> cases[] = {
      {0, Modality::kModal, 0x8A000000},    {3, Modality::kModeless, 0x5A000000},
      {5, Modality::kModeless, 0xDA000000}, {6, Modality::kModal, 0x08000000},
      {7, Modality::kModeless, 0x1A000000}, {17, Modality::kModal, 0x8A000000},
      {-1, Modality::kModal, 0x08000000},   {0x10002, Modality::kModal, 0x08000000},
  };
  for (const auto& [style, modality, flags] : cases) {
    WindowWrapperRec wrapper{};
    size_t blocked = 0;
    Dialogs().user = [&](WDGDialogRec&) {
      wrapper = *Services().frontWrapper;
      blocked = Services().blockedDocuments.size();
    };
    SampleDialog(log).Run(style);
    EXPECT_EQ(wrapper.modality, modality) << style;
    EXPECT_EQ(wrapper.flags, flags) << style;
    EXPECT_EQ(blocked == 1, modality == Modality::kModal) << style;
    EXPECT_TRUE(wrapper.placedByHost);
  }
}

TEST_F(FrameworkTest, InitialBoundsPlaceTheDialogAndOnlyLaterMovesAreTold) {
  const std::pair<DeviceRect, DeviceRect> cases[] = {
      {{10, 20, 110, 70}, {10, 20, 110, 70}},
      {{10, 20, 0, 0}, {10, 20, 310, 220}},
  };
  for (const auto& [initial, expected] : cases) {
    log.clear();
    SampleDialog dialog(log);
    dialog.initialBounds = initial;
    WDGDialog shown = dialog.Open();
    EXPECT_EQ(shown->window->Bounds(), expected);
    shown->DragTo(55, 5);
    Wdg().dialogs.Move(shown, 66, 5);
    EXPECT_EQ(log, "at 55 at 66 ");
  }
}

TEST_F(FrameworkTest, ACreatedItemLivesAsLongAsItsHostItem) {
  struct Item : BaseWDGItem {
    Item(std::string& log, uint32_t code) : BaseWDGItem(nullptr, nullptr), log(log), code(code) {}
    ~Item() override { log += "gone "; }
    uint32_t Init() override { return HostItem() ? code : 1; }
    void Notify(const char*) override { log += "clicked "; }
    std::string& log;
    uint32_t code;
  };
  Run([&](WDGDialogRec& dialog) {
    const size_t count = dialog.items.size();
    EXPECT_EQ(Item(log, 5).Create(&dialog, kButtonType, {}, 0), nullptr);
    EXPECT_NE(Item(log, 0).Create(&dialog, kButtonType, {}, 0), nullptr);
    EXPECT_EQ(dialog.items.size(), count);
    (new Item(log, 0))->Create(&dialog, kButtonType, {}, 0)->Click();
  });
  EXPECT_EQ(log, "gone gone clicked destroyed gone deleted ");
}

TEST_F(FrameworkTest, CallbacksWithoutAnObjectFallBackOnTheHost) {
  SampleDialog dialog(log);
  WDGDialog shown = dialog.Open();
  shown->runningModally = true;
  void* button = std::exchange((*shown)[kOkItemId].client.userData, nullptr);
  shown->client.userData = nullptr;
  (*shown)[kOkItemId].Click();
  EXPECT_EQ(shown->closedBy, kOkItemId);
  EXPECT_EQ(log, "");
  (*shown)[kOkItemId].client.userData = button;
}

TEST_F(FrameworkTest, CancellingIsNoticedAndAnalyticsAreReportedWhenSwitchedOn) {
  standin::Preferences::Get().Set("WDG/EnableWDGAnalytics", true);
  Run([](WDGDialogRec& dialog) { dialog[kOkItemId].Click(); });
  struct UnreportedDialog : SampleDialog {
    explicit UnreportedDialog(std::string& log) : SampleDialog(log) { DisableAnalytics(); }
  };
  EXPECT_EQ(UnreportedDialog(log).Run(), kOkItemId);
  EXPECT_EQ(standin::Events::Get().recorded, std::vector<std::string>{"Dialog/Close=sample Fine"});

  SampleDialog dialog(log);
  bool cancelled = false;
  dialog.CheckCancel(&cancelled);
  EXPECT_FALSE(cancelled);
  Services().cancelRequested = true;
  EXPECT_EQ(dialog.CheckCancel(&cancelled), 1u);
  EXPECT_TRUE(cancelled);
}

TEST_F(FrameworkTest, AnAdministratorCanForbidAnalytics) {
  standin::Preferences::Get().Set("WDG/EnableWDGAnalytics", true);
  standin::Preferences::Get().Set("FeatureLockdown/EnableWDGAnalytics", false);
  EXPECT_EQ(Run([](WDGDialogRec& dialog) { dialog[kOkItemId].Click(); }), kOkItemId);
  EXPECT_TRUE(standin::Events::Get().recorded.empty());
}

TEST_F(FrameworkTest, AIActionsAreOffUntilSwitchedOn) {
  EXPECT_FALSE(IsAIActionsEnabled());
  standin::Preferences::Get().Set("Vantrel/AIActionsEnabled", true);
  EXPECT_TRUE(IsAIActionsEnabled());
}

TEST_F(FrameworkTest, AModelessDialogStandsOverItsDocumentWhileThatIsOpen) {
  int application = 0;
  int window = 0;
  const auto document = standin::NewSampleDocument();
  standin::Windows::Get().application = &application;
  standin::Windows::Get().documents[document.get()] = &window;
  EXPECT_EQ(GetDialogParentWindow(document->View(), test::kModelessStyle), &window);
  document->Close();
  EXPECT_EQ(GetDialogParentWindow(document->View(), test::kModelessStyle), &application);
}

TEST_F(FrameworkTest, TheHostTellsTheWritingDirection) {
  standin::Configuration::Get().interfaceCharset = 177;
  EXPECT_FALSE(IsRightToLeftUI());
  Services().rightToLeft = true;
  EXPECT_TRUE(IsRightToLeftUI());
}

TEST_F(FrameworkTest, OnAnOlderHostTheCharacterSetTellsTheWritingDirection) {
  standin::Tables::Get().SetVersion("MorvViewUserInterface", 0x90000);
  for (const HostCharset charset : {176, 177, 178}) {
    standin::Configuration::Get().interfaceCharset = charset;
    EXPECT_EQ(IsRightToLeftUI(), charset != 176);
  }
}

}  // namespace
}  // namespace veltr

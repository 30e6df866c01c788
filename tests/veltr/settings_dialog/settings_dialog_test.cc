#include "win/src/settings_dialog.h"

#include "resources/resource_module.h"
#include "standins/host/core/configuration.h"
#include "standins/host/dialogs/dialog.h"
#include "standins/host/values/charsets.h"
#include "tests/support/host_test.h"
#include "win/src/list_view.h"

namespace veltr {
namespace {

using Settings = CWDG_RMS_SettigsDlg;
using Strings = std::vector<std::string>;
using Users = std::map<std::string, std::string>;

// The parameter tells whether the host runs sandboxed.
class SettingsDialogTest : public test::HostTest, public testing::WithParamInterface<bool> {
 protected:
  SettingsDialogTest() { standin::Configuration::Get().sandboxed = GetParam(); }

  static Settings NewSettings(Strings templates = {"Staff", "Board", "Secret"}) {
    return {std::move(templates), nullptr, "owner@example.com"};
  }

  static ItemId Run(Settings& settings, std::function<void(WDGDialogRec&)> user) {
    standin::Dialogs::Get().user = std::move(user);
    const StWDGResourceContext context;
    return RunSettingsDialog(settings);
  }

  // The name and the role must be in place before the click, which takes both from their fields.
  static void Add(WDGDialogRec& dialog, const char* user, const char* role) {
    dialog["edt1"].Type(user);
    dialog["pop1"].Choose(role);
    dialog["Addp"].Click();
  }

  static Strings Rows(WDGDialogRec& dialog) {
    Strings rows;
    for (const auto& cells : dialog["lst1"].listView.rows) {
      rows.push_back(standin::ToUtf8(cells.at(0) + u" " + cells.at(1)));
    }
    return rows;
  }
};

INSTANTIATE_TEST_SUITE_P(PlainAndSandboxed, SettingsDialogTest, testing::Bool());

TEST_P(SettingsDialogTest, ItOpensFromItsResourceInTheUserMode) {
  standin::Configuration::Get().displayScale = 1.33;
  Settings settings = NewSettings();
  // The trace has to start before the dialog opens, as the route taken to open it is checked at
  // the end.
  Gate().StartTrace();
  const ItemId result = Run(settings, [](WDGDialogRec& dialog) {
    Strings labels;
    for (const auto& item : dialog.items) {
      if (!item->text.empty()) labels.push_back(standin::ToUtf8(item->text));
    }
    EXPECT_EQ(labels, (Strings{"Add User Permissions", "Add User: ", "Add User", "Use Template",
                               "Cancel", "Ok"}));
    EXPECT_EQ(standin::ToUtf8(dialog.title), "Morvane Reader");
    EXPECT_EQ(dialog.root.bounds, (DeviceRect{0, 0, 500, 400}));
    EXPECT_EQ(standin::ToUtf8(dialog["pop1"].FieldText()), "VIEWER");
    // With no choice made the last template of the three is showing, though its menu is disabled
    // in this mode.
    EXPECT_EQ(standin::ToUtf8(dialog["pop2"].FieldText()), "Secret");
    EXPECT_TRUE(dialog["rbn1"].checked && !dialog["pop2"].enabled);
    const auto& role = dialog["lst1"].listView.columns.at(1);
    EXPECT_EQ(standin::ToUtf8(role.title), "Role");
    EXPECT_EQ(role.widths.smallest, 26);
    EXPECT_EQ(Rows(dialog), Strings{"owner@example.com AUTHOR"});
  });
  // The script clicks no button, and a dialog that ends that way counts as cancelled.
  EXPECT_EQ(result, kCancelItemId);
  // Comparing with the parameter in both directions catches a missing call as well as one made in
  // the wrong mode.
  EXPECT_EQ(Gate().TracedCalls("dialogServices.Enable") > 0, GetParam());
  EXPECT_EQ(Gate().TracedCalls("dialogs.RunModalFromLayout") > 0, !GetParam());
}

TEST_P(SettingsDialogTest, UsersKeepTheirFirstRoleAndAreListedAgainAfterASwitch) {
  Settings settings = NewSettings();
  const ItemId result = Run(settings, [](WDGDialogRec& dialog) {
    Add(dialog, "zoë", "REVIEWER");
    Add(dialog, "", "VIEWER");
    Add(dialog, "al", "COOWNER");
    Add(dialog, "al", "COAUTHOR");
    dialog["rbn2"].Click();
    EXPECT_FALSE(dialog["lst1"].enabled || dialog["edt1"].enabled || dialog["Addp"].enabled);
    dialog["rbn1"].Click();
    // The empty name adds no row, but the second "al" does. Switching back appends the stored
    // users in the order of their names, and there "al" has kept COOWNER.
    EXPECT_EQ(Rows(dialog), (Strings{"owner@example.com AUTHOR", "zoë REVIEWER", "al COOWNER",
                                     "al COAUTHOR", "al COOWNER", "zoë REVIEWER"}));
    dialog[kOkItemId].Click();
  });
  EXPECT_EQ(result, kOkItemId);
  EXPECT_EQ(settings.GetMode(), Settings::Mode::kUserPermissions);
  // The list shows the ë from UTF-8, while the settings hold it as the single byte 0xEB. The owner
  // is listed in the dialog but isn't among the users.
  EXPECT_EQ(settings.Users(), (Users{{"al", "COOWNER"}, {"zo\xEB", "REVIEWER"}}));
  EXPECT_EQ(settings.ChosenTemplate(), "");
}

TEST_P(SettingsDialogTest, OnlyOkConfirmsATemplate) {
  // Cancelling keeps the template mode but yields no template, and so does Ok when there are none
  // to choose from.
  const struct {
    Strings templates;
    ItemId button;
    const char* chosen;
  } cases[] = {
      {{"Board", "Secret"}, kOkItemId, "Board"},
      {{"Board", "Secret"}, ItemIdOf("cncl"), ""},
      {{}, kOkItemId, ""},
  };
  for (const auto& row : cases) {
    Settings settings = NewSettings(row.templates);
    const ItemId result = Run(settings, [&row](WDGDialogRec& dialog) {
      dialog["rbn2"].Click();
      if (!row.templates.empty()) dialog["pop2"].Choose("Board");
      dialog[row.button].Click();
    });
    EXPECT_EQ(result, row.button);
    EXPECT_EQ(settings.GetMode(), Settings::Mode::kTemplate);
    EXPECT_EQ(settings.ChosenTemplate(), row.chosen);
  }
}

TEST_P(SettingsDialogTest, NoHostFailureLeaksOrConfirmsTheWrongTemplate) {
  const auto user = [](WDGDialogRec& dialog) {
    Add(dialog, "al", "VIEWER");
    dialog["rbn2"].Click();
    // A failure can keep the switch to the template mode from taking effect. The script then stops
    // without confirming.
    if (!dialog["pop2"].enabled) return;
    dialog["pop2"].Choose("Staff");
    dialog[kOkItemId].Click();
  };
  for (const bool allocations : {false, true}) {
    // Fails the first call, then the second, and so on, until a run ends before its failure is
    // due. Odd and even runs differ in itemsEndFirst, so both settings are met along the way.
    for (uint64_t nth = 1;; ++nth) {
      standin::Dialogs::Get().itemsEndFirst = nth % 2;
      allocations ? Gate().FailAllocation(nth) : Gate().FailCall(nth);
      TryHost([&] {
        // Lives inside the lambda so that it is gone before leaks are counted.
        Settings settings = NewSettings();
        const bool confirmed = Run(settings, user) == kOkItemId;
        // A run may end without confirmation, but one that is confirmed must hold the template the
        // user chose.
        EXPECT_TRUE(!confirmed || settings.ChosenTemplate() == "Staff") << nth;
      });
      const bool failed = Gate().HasFailed();
      Gate().StopFailing();
      ASSERT_EQ(host.Leaks(), "") << nth;
      if (!failed) break;
    }
  }
}

// The limit is 1024 units with the terminator, so 1023 characters fit. One more gives an empty
// text and not a shortened one, and null gives an empty text too.
TEST(ToWideTest, ATextThatDoesNotFitIsEmpty) {
  EXPECT_EQ(std::u16string_view(ToWide(std::string(1023, 'x').c_str())).size(), 1023u);
  EXPECT_EQ(*ToWide(std::string(1024, 'x').c_str()), 0);
  EXPECT_EQ(*ToWide(nullptr), 0);
}

}  // namespace
}  // namespace veltr

/*
 * Checks what alerts show, what they return and which texts they destroy. The fixture reaches the
 * test host's alerts, which record each one shown and answer it from a script or through a fixed
 * button. Some tests fill AlertParams and show it directly, others go through the functions built
 * around it, which translate the pressed button into a result, remember answers under a key and
 * handle host errors. The tables of digits list the expected result for each pair of kind and
 * button.
 */
#include "ui/alerts.h"

#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "standins/host/documents/sample.h"
#include "standins/host/ui/alerts.h"
#include "standins/host/ui/windows.h"
#include "standins/host/values/texts.h"
#include "tests/support/host_test.h"
#include "ui/common_alerts.h"

namespace veltr {
namespace {

using Buttons = std::map<int32_t, std::string>;

constexpr auto kOwned = TextOwnership::kOwned;
constexpr auto kBorrowed = TextOwnership::kBorrowed;
constexpr auto kIcon = AlertIcon::kCaution;

class AlertTest : public test::HostTest {
 protected:
  // Gives up the handle, so whoever receives the text has to destroy it.
  static QSText Owned(const char* text) { return TextFromUtf8(text).release(); }

  // Throws if no alert was shown, because the index then lies outside the list.
  const standin::Alert& Last() const { return alerts.Shown().at(alerts.Shown().size() - 1); }

  void AlwaysPress(int32_t button) {
    alerts.user = [button](const standin::Alert&) { return standin::AlertAnswer{button}; };
  }

  standin::Alerts& alerts = standin::Alerts::Get();
  // Only its address matters, as a window handle to compare with.
  int window = 0;
};

TEST_F(AlertTest, TheHostSeesWhatWasSetOverTheDocumentsWindow) {
  const auto document = standin::NewSampleDocument();
  standin::Windows::Get().documents[document.get()] = &window;
  AlertParams params;
  params.SetTitleById(IDS_MORVANE);
  params.SetMessageById(IDS_PROGMON_STAGE5);
  params.SetIcon(AlertIcon::kStop);
  params.SetBeep(true);
  // The text set for button 4 appears on button 1 of the alert that is shown.
  params.SetButtonText(4, Owned("First"), kOwned);
  params.SetButtonText(2, Owned("Dropped"), kOwned);
  // Goes back to the default label "No", so the owned text "Dropped" has to be destroyed here.
  params.ShowButton(2);
  params.SetButtonTextById(3, IDS_PROGMON_STAGE3);
  params.SetCheckBoxById(IDS_MORVANE_READER, /*checked=*/true);

  // The box starts checked, so toggling it once leaves IsChecked false.
  alerts.Script({.button = 3, .togglesCheckBox = true});
  EXPECT_EQ(params.ShowForDocument(document.get()), 3);
  EXPECT_FALSE(params.IsChecked());
  EXPECT_EQ(Last().parent, &window);
  EXPECT_EQ(Last().title + "/" + Last().message, "Quarn Morvane/Opening");
  EXPECT_TRUE(Last().beep && Last().icon == AlertIcon::kStop);
  EXPECT_EQ(Last().buttons, (Buttons{{1, "First"}, {2, "No"}, {3, "Processing"}}));
  EXPECT_EQ(Last().checkBox, "Quarn Morvane Reader");

  // When the document's window can't be obtained, the alert still appears, but without a parent.
  Gate().FailCall("windows.GetDocumentWindow");
  params.ShowForDocument(document.get());
  EXPECT_EQ(Last().parent, nullptr);
}

TEST_F(AlertTest, DestroysExactlyTheTextsThatItOwns) {
  const UniqueText mine = TextFromUtf8("mine");
  AlertParams params;
  params.SetTitle(Owned("replaced"), kOwned);
  // Replacing the title destroys the owned one before it. This one is borrowed and must survive
  // the next replacement.
  params.SetTitle(mine.get(), kBorrowed);
  params.SetTitle(Owned("title"), kOwned);
  QSText twice = Owned("twice");
  params.SetMessage(twice, kOwned);
  // Setting the same owned text again must not destroy it first, since it is still the message.
  params.SetMessage(twice, kOwned);
  params.Show(nullptr);
  EXPECT_EQ(Last().message, "twice");

  params.Clear();
  // A second Clear finds nothing left to destroy. The one text still alive is the borrowed "mine".
  params.Clear();
  EXPECT_EQ(host.Leaks(), "1 texts");
  EXPECT_EQ(params.Show(nullptr), 1);
  EXPECT_EQ(Last().message, "");
}

TEST_F(AlertTest, AnAlertThatWasPutAwayStaysAwayAndCountsAsYes) {
  const auto ask = [&] { return AskYesNoAlert(&window, Owned("?"), "key", kIcon, false, kOwned); };
  alerts.Script({.button = 1});
  EXPECT_TRUE(ask());
  // Toggling the box stores the wish not to be asked again. This call still returns the No that
  // was pressed, while later ones return yes without showing anything.
  alerts.Script({.button = 2, .togglesCheckBox = true});
  EXPECT_FALSE(ask());
  EXPECT_EQ(Last().buttons, (Buttons{{1, "Yes"}, {2, "No"}}));

  EXPECT_TRUE(ask());
  // The same key silences this alert as well, so the count stays at 2.
  ShowMessageAlertByStringId(&window, IDS_MORVANE, "key", kIcon, false);
  EXPECT_EQ(alerts.Shown().size(), 2u);

  // Remembering 2 makes the key count as not remembered.
  RememberAlertAnswer("key", 2);
  EXPECT_FALSE(IsAlertAnswerRemembered("key"));
  ShowMessageAlertByStringId(&window, IDS_LANGUAGE, nullptr, kIcon, false);
  EXPECT_FALSE(Last().OffersChoice());
  EXPECT_EQ(Last().message, "");
}

TEST_F(AlertTest, NoHostErrorEscapesOrTurnsIntoAYes) {
  AlwaysPress(1);
  // HasFailed speaks of the round before, so the loop ends after the first round without a
  // failure. No round has run when nth is 1, hence the extra condition.
  for (uint64_t nth = 1; nth == 1 || Gate().HasFailed(); ++nth) {
    const size_t shown = alerts.Shown().size();
    Gate().FailCall(nth);
    const bool yes = AskYesNoAlertByStringId(&window, IDS_MORVANE, "key", kIcon, true);
    // Button 1 is always pressed, so yes is right exactly when the alert came up; a failure that
    // prevents it must give no.
    EXPECT_EQ(yes, alerts.Shown().size() > shown) << nth;
  }
  for (uint64_t nth = 1; nth == 1 || Gate().HasFailed(); ++nth) {
    Gate().FailCall(nth);
    const auto result = ShowAlertByIdWithBytes(&window, kIcon, AlertKind::kOk, IDS_MORVANE, "x", 0);
    EXPECT_EQ(result, Gate().HasFailed() ? AlertResult::kNone : AlertResult::kOk) << nth;
  }
}

TEST_F(AlertTest, ARecordAlertsResultDependsOnItsKind) {
  // For the buttons 0 to 4.
  const char* const results[] = {"00000", "01000", "01200", "03400", "03420", "00000"};
  for (uint16_t kind = 0; kind < std::size(results); ++kind) {
    for (int32_t button = 0; button <= 4; ++button) {
      AlwaysPress(button);
      const auto result = ShowAlertFromBytes(&window, kIcon, AlertKind{kind}, "\x80", true);
      // The row is the kind and the column the button, with the result as a digit. For kind 4,
      // "03420", button 1 gives 3, button 2 gives 4 and button 3 gives 2.
      EXPECT_EQ(static_cast<int>(result), results[kind][button] - '0') << kind << " " << button;
    }
  }
  EXPECT_EQ(Last().message, "\xE2\x82\xAC");

  // This record is on the stack, so the alert may use it but must not destroy it.
  QSTextRec later(u"Later");
  ShowAlertRecord(&window, kIcon, AlertKind::kYesNo, nullptr, nullptr, &later, nullptr, false);
  EXPECT_EQ(Last().buttons, (Buttons{{1, "Yes"}, {2, "Later"}}));
}

TEST_F(AlertTest, AMessagesResultDependsOnItsKind) {
  const auto document = standin::NewSampleDocument();
  // For the buttons 1 to 3.
  const char* const results[] = {"111", "122", "000", "672", "670"};
  for (int32_t kind = 0; kind < std::ssize(results); ++kind) {
    for (int32_t button = 1; button <= 3; ++button) {
      AlwaysPress(button);
      const auto result = AlertByKind(nullptr, kIcon, MessageKind{kind}, "text");
      EXPECT_EQ(static_cast<int>(result), results[kind][button - 1] - '0') << kind << " " << button;
    }
  }
  // Five kinds with three buttons make 15 calls, but kind 2 shows nothing and returns 0, which
  // leaves 12.
  EXPECT_EQ(alerts.Shown().size(), 4u * 3);
  EXPECT_EQ(Last().view, document->View());
}

TEST_F(AlertTest, ValuesGoIntoTheMessageWhichIsCutToFit) {
  // Works on a copy of the host's table in which every lookup yields a format with one %s. The
  // copy must outlive the calls below.
  MorvViewUserInterfaceTable withFormat = *gMorvViewUserInterfaceHFT;
  withFormat.dictionaries.Lookup = [](HostModule, const char*, QSText text) {
    text->units = u"Open %s?";
  };
  gMorvViewUserInterfaceHFT = &withFormat;

  ShowAlertByIdWithBytes(&window, kIcon, AlertKind::kOk, IDS_MORVANE, "%s%n", false);
  // The inserted bytes are not formatted again, so their %s and %n appear as they are.
  EXPECT_EQ(Last().message, "Open %s%n?");
  AlertFormattedById(kIcon, MessageKind::kNote, IDS_MORVANE, "a.pdf");
  EXPECT_EQ(Last().message, "Open a.pdf?");
  AlertFormatted(nullptr, kIcon, MessageKind::kNote, "%d%s", 7, std::string(3000, 'x').c_str());
  // The cut applies to the argument of %s, not to the whole message: 2048 of the 3000 characters
  // remain after the 7.
  EXPECT_EQ(Last().message, "7" + std::string(2048, 'x'));
}

}  // namespace
}  // namespace veltr

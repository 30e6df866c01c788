/*
 * Checks dialogs against real windows of the system. The fixture creates a visible popup and
 * registers it as the application's window, so that dialogs find a parent; the tests then compare
 * position, focus, colours, sizes and icons with what Win32 itself answers. The popup is destroyed
 * with the fixture.
 */
#include "standins/host/ui/windows.h"

#include <windows.h>

#include "dialogs/environment.h"
#include "dialogs/icon_records.h"
#include "dialogs/reflow.h"
#include "dialogs/win/selection_color.h"
#include "standins/host/core/configuration.h"
#include "tests/common/dialogs/sample_dialog.h"
#include "ui/colors.h"

namespace veltr {
namespace {

class DialogWindowsTest : public test::DialogTest {
 protected:
  // The initializer of `application` has run before this body, so the handle is ready to be passed
  // on.
  DialogWindowsTest() { standin::Windows::Get().application = application; }
  ~DialogWindowsTest() override { DestroyWindow(application); }

  HWND application = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                   nullptr, nullptr, nullptr);
};

TEST_F(DialogWindowsTest, ADialogIsCentredOverItsParentButNeverLeftOfTheScreen) {
  // The dialog is 300 by 200. Over a parent 401 wide at 100, its left edge is 100 + (401 - 300) /
  // 2 = 150.5, expected as 151. At -300 it would be negative and becomes 0, while the top may stay
  // above the screen at -149.
  const std::pair<POINT, DeviceRect> cases[] = {
      {{100, 50}, {151, 101, 451, 301}},
      {{-300, -200}, {0, -149, 300, 51}},
  };
  for (const auto& [corner, expected] : cases) {
    MoveWindow(application, corner.x, corner.y, 401, 301, FALSE);
    test::SampleDialog dialog(log);
    const standin::NativeWindow& window = *dialog.Open()->window;
    EXPECT_EQ(window.Bounds(), expected);
    // The property must not be left on the window once the dialog is open.
    EXPECT_EQ(GetPropW(static_cast<HWND>(window.Handle()), L"WindowCreationParent"), nullptr);
  }
}

TEST_F(DialogWindowsTest, AModalDialogGivesTheFocusBack) {
  HWND field = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, application, nullptr,
                             nullptr, nullptr);
  SetFocus(field);
  // Checking that the focus moved into the dialog gives the check after it a meaning: the focus
  // has to come back, not just stay.
  Run([](WDGDialogRec& dialog) { EXPECT_EQ(GetFocus(), dialog.window->Handle()); });
  EXPECT_EQ(GetFocus(), field);
}

TEST_F(DialogWindowsTest, InASandboxTheOuterWindowsComeBackWithTheDialogsEnd) {
  standin::Configuration::Get().sandboxed = true;
  Run([](WDGDialogRec&) { EXPECT_FALSE(Services().outerWindowsEnabled); });
  EXPECT_TRUE(Services().outerWindowsEnabled);

  EXPECT_EQ(GetDialogParentWindow(nullptr, kModalDialogStyle), application);
  // The atom's presence alone turns the answer from the application's window to null, so the first
  // lookup has to come before it.
  AddAtomW(L"UseSandboxModalWndReparenting");
  EXPECT_EQ(GetDialogParentWindow(nullptr, kModalDialogStyle), nullptr);
}

TEST_F(DialogWindowsTest, ColoursAndMetricsAreTheSystems) {
  HostColor color{};
  // With true the colour is that of selected text, with false that of the background behind it.
  SelectionColor(color, true);
  EXPECT_EQ(HostColorToColorRef(color), GetSysColor(COLOR_HIGHLIGHTTEXT));
  SelectionColor(color, false);
  EXPECT_EQ(HostColorToColorRef(color), GetSysColor(COLOR_HIGHLIGHT));

  Services().scalesControls = true;
  Run([](WDGDialogRec& dialog) {
    WDGItemRec& box = dialog["chck"];
    FitItemHeightToText(&box, TextFromUtf8("a").get());
    EXPECT_EQ(box.bounds.bottom - box.bounds.top, GetSystemMetrics(SM_CYMENUCHECK));
  });
}

TEST_F(DialogWindowsTest, AnIconRecordHoldsTheModulesIcons) {
  // Of all modules, this one is sure to have an icon: the system's own for applications.
  gPluginModule = GetModuleHandleA("user32.dll");
  constexpr uint16_t kApplicationIcon = 32512;
  const auto record = CreateIconRecordFromIds(kApplicationIcon, 7);
  EXPECT_EQ(record->header.version, 0x50000u);
  // DestroyIcon succeeds only for a real icon handle, so this both checks the slot and frees the
  // icon.
  EXPECT_TRUE(DestroyIcon(static_cast<HICON>(record->icons[0])));
  EXPECT_EQ(record->icons[1], nullptr);
}

}  // namespace
}  // namespace veltr

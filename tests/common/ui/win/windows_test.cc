/*
 * Exercises the Windows helpers on real windows, message queues, bitmaps and cursors. Cases built
 * on the fixture share one borderless popup of 400 by 300 at 50, 60, never shown, in which Child
 * creates controls. Results are read back through the Windows API, while saved positions and the
 * host's cursor are looked up in the recorded host. Window messages go through the queue of the
 * thread that runs the cases, so some of them drain it before they count anything.
 */
#include <windows.h>

#include <functional>

#include "host/heap.h"
#include "standins/host/core/preferences.h"
#include "standins/host/ui/cursors.h"
#include "standins/host/ui/page_view.h"
#include "tests/support/host_test.h"
#include "ui/progress_monitor.h"
#include "ui/win/controls.h"
#include "ui/win/cursor_animation.h"
#include "ui/win/drawing.h"
#include "ui/win/window_placement.h"
#include "ui/win/window_positions.h"
#include "ui/win/windows_version.h"

namespace veltr {
namespace {

class WindowsTest : public test::HostTest {
 protected:
  // Destroying the popup destroys its children too, so no case has to clean up what Child
  // returned.
  ~WindowsTest() override { DestroyWindow(dialog); }

  // The coordinates are relative to the popup. It has no border, so a child at 10, 20 lies at 60,
  // 80 on the screen while the popup is at 50, 60.
  HWND Child(const char* windowClass, DWORD style, int x = 0, int y = 0, int size = 100) const {
    return CreateWindowA(windowClass, "", WS_CHILD | WS_VISIBLE | style, x, y, size, size, dialog,
                         nullptr, nullptr, nullptr);
  }

  // Gives screen coordinates for child windows as well.
  static DeviceRect Bounds(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
  }

  static std::string Text(HWND window) {
    char text[64] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
  }

  // Each call makes a separate handle that somebody must destroy, which lets the cases below
  // observe who does.
  static HCURSOR NewCursor() {
    const BYTE bits[32 * 32 / 8] = {};
    return CreateCursor(nullptr, 0, 0, 32, 32, bits, bits);
  }

  // Works for cursors as well as icons, since Windows keeps both as the same kind of object; a
  // destroyed handle makes the query fail.
  static bool Exists(HICON icon) {
    ICONINFO info;
    return GetIconInfo(icon, &info);
  }

  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  HWND dialog =
      CreateWindowA("STATIC", "", WS_POPUP, 50, 60, 400, 300, nullptr, nullptr, nullptr, nullptr);
};

TEST_F(WindowsTest, AWindowIsCentredAndBroughtBackOntoTheScreen) {
  CenterWindowOnDesktop(dialog);
  EXPECT_EQ(Bounds(dialog).left, (screenWidth - 400) / 2);
  EXPECT_EQ(Bounds(dialog).top, (screenHeight - 300) / 2);

  // A window is moved when its left or top edge is negative or when it lies wholly beyond the
  // right or bottom edge; then it ends flush with that edge. In the last row ten pixels are still
  // visible on the right, so the window stays where it is.
  const std::pair<POINT, POINT> cases[] = {
      {{-30, 40}, {0, 40}},
      {{30, -40}, {30, 0}},
      {{screenWidth + 1, screenHeight + 500}, {screenWidth - 400, screenHeight - 300}},
      {{screenWidth - 10, 5}, {screenWidth - 10, 5}},
  };
  for (const auto& [from, to] : cases) {
    MoveWindow(dialog, from.x, from.y, 400, 300, FALSE);
    KeepWindowOnScreen(dialog);
    EXPECT_EQ(Bounds(dialog), (DeviceRect{to.x, to.y, to.x + 400, to.y + 300}));
  }
}

TEST_F(WindowsTest, AWindowGoesBackToItsSavedPlace) {
  PrefSaveWindowPos(dialog, "Main");
  // The stored text holds left, top, width and height.
  EXPECT_EQ(std::get<std::string>(*standin::Preferences::Get().Find("Positions/Main")),
            "50 60 400 300");
  MoveWindow(dialog, 5, 5, 200, 100, FALSE);
  PrefRestoreWindowPos(dialog, "Unknown", /*resize=*/true);
  // Nothing is saved under this name, so the window is centred at its present size, even though
  // resizing was allowed.
  EXPECT_EQ(Bounds(dialog).left, (screenWidth - 200) / 2);
  PrefRestoreWindowPos(dialog, "Main", /*resize=*/false);
  // Without resizing only the position comes back: 50 + 200 = 250 and 60 + 100 = 160.
  EXPECT_EQ(Bounds(dialog), (DeviceRect{50, 60, 250, 160}));
  PrefRestoreWindowPos(dialog, "Main", /*resize=*/true);
  EXPECT_EQ(Bounds(dialog), (DeviceRect{50, 60, 450, 360}));

  // This entry has no size, so the window keeps its 400 by 300, and the negative left edge is
  // brought back to 0.
  standin::Preferences::Get().Set("Positions/Main", std::string("-900 20"));
  PrefRestoreWindowPos(dialog, "Main", /*resize=*/true);
  EXPECT_EQ(Bounds(dialog), (DeviceRect{0, 20, 400, 320}));
}

TEST_F(WindowsTest, OnlyAChildMovesAndAnyWindowResizes) {
  HWND child = Child("STATIC", 0, 10, 20);
  MoveWindowBy(child, 5, -7);
  ResizeWindowBy(child, -10, 30);
  // The child starts at 60, 80 on the screen, moves to 65, 73, and its size changes from 100 by
  // 100 to 90 by 130.
  EXPECT_EQ(Bounds(child), (DeviceRect{65, 73, 155, 203}));
  // For a top-level window the move is ignored, while the resize adds 1 and 2 to the right and
  // bottom edges.
  MoveWindowBy(dialog, 5, 5);
  ResizeWindowBy(dialog, 1, 2);
  EXPECT_EQ(Bounds(dialog), (DeviceRect{50, 60, 451, 362}));
}

TEST_F(WindowsTest, ADialogCollapsesToItsMarkerAndExpandsToItsOldSize) {
  // The lower right corner of the marker, at 150, 120 within the dialog, decides the collapsed
  // size. One button lies inside that area, the other starts below it at 150.
  HWND marker = Child("STATIC", SS_BLACKRECT, 50, 20);
  HWND inside = Child("BUTTON", 0);
  HWND below = Child("BUTTON", 0, 0, 150);
  // Left of and above the main screen, where coordinates are negative.
  MoveWindow(dialog, -1000, -200, 400, 300, FALSE);
  const DeviceRect full = Bounds(dialog);
  // Expanding a dialog that was never collapsed must not change it.
  CollapseDialog(nullptr, dialog, /*collapse=*/false, /*children=*/true, 0, marker);
  EXPECT_EQ(Bounds(dialog), full);

  // The corners follow from the marker: -1000 + 150 = -850 and -200 + 120 = -80. An axis that is
  // not collapsed keeps its full extent, -600 or 100.
  const std::pair<uint32_t, POINT> cases[] = {{kCollapseWidth, {-850, 100}},
                                              {kCollapseHeight, {-600, -80}},
                                              {kCollapseWidth | kCollapseHeight, {-850, -80}}};
  for (const auto& [axes, corner] : cases) {
    CollapseDialog(nullptr, dialog, /*collapse=*/true, /*children=*/true, axes, marker);
    EXPECT_EQ(Bounds(dialog), (DeviceRect{-1000, -200, corner.x, corner.y}));
    // The lower button is disabled for each choice of axes, even when just the width shrinks.
    EXPECT_TRUE(IsWindowEnabled(inside) && !IsWindowEnabled(below));
    // The marker carries the full size as its own text while the dialog is collapsed. It has to be
    // hidden then, or the digits would appear in the dialog.
    EXPECT_EQ(Text(marker), "00400 00300");
    EXPECT_EQ(GetWindowLongA(marker, GWL_STYLE) & (WS_VISIBLE | SS_BLACKRECT), 0);

    CollapseDialog(nullptr, dialog, /*collapse=*/false, /*children=*/true, axes, marker);
    EXPECT_EQ(Bounds(dialog), full);
    EXPECT_TRUE(IsWindowEnabled(below));
  }
}

// "Quarn Morvane" is also how the first string begins.
constexpr StringId kIds[] = {IDS_MORVANE_READER, IDS_MORVANE, IDS_PROGMON_STAGE5, kEndOfStringIds};

TEST_F(WindowsTest, AFilledListSelectsTheWantedItemWhereverItIsSorted) {
  for (const bool sorted : {false, true}) {
    // The values -1 and 3 lie just outside the three items and must leave nothing selected.
    for (const int32_t selected : {-1, 0, 1, 2, 3}) {
      HWND combo = Child("COMBOBOX", CBS_DROPDOWNLIST | (sorted ? CBS_SORT : 0));
      HWND list = Child("LISTBOX", sorted ? LBS_SORT : 0);
      FillComboBox(combo, kIds, selected);
      FillListBox(list, kIds, selected);

      // Sorting puts "Opening" first and the longest text last, so item 0 of kIds ends up at index
      // 2. The position therefore cannot identify an item; its item data holds the index into kIds
      // instead.
      const LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
      EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), index);
      EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
      if (selected < 0 || selected > 2) {
        EXPECT_EQ(index, LB_ERR);
        continue;
      }
      const char* const texts[] = {"Quarn Morvane Reader", "Quarn Morvane", "Opening"};
      EXPECT_EQ(Text(combo), texts[selected]);
      EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, index, 0), selected);
      EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, index, 0), selected);
    }
  }
}

TEST_F(WindowsTest, TextGetsWindowsLineEndsAndPropertiesComeAndGo) {
  SetWindowTextCrLf(dialog, "a\rb\r");
  EXPECT_EQ(Text(dialog), "a\r\nb\r\n");

  SetWindowProperty(dialog, "owner", this);
  EXPECT_EQ(GetPropA(dialog, "owner"), this);
  // Setting a null value removes the property.
  SetWindowProperty(dialog, "owner", nullptr);
  EXPECT_EQ(GetPropA(dialog, "owner"), nullptr);
}

TEST_F(WindowsTest, PumpingDeliversWaitingKeysAndADialogTakesItsOwn) {
  HWND edit = Child("EDIT", ES_AUTOHSCROLL);
  const auto type = [&](int count) {
    SetWindowTextA(edit, "");
    for (int i = 0; i < count; ++i) PostMessageA(edit, WM_CHAR, 'x', 0);
  };
  // Empties the queue first, because any message left over would use up part of the limit measured
  // next.
  PumpMessages(nullptr);
  type(20);
  ProgressMonitorHelper::PumpMessages();
  // One call handles at most 15 messages, so 5 of the 20 keys stay queued until the next pump,
  // which has no such limit.
  EXPECT_EQ(Text(edit).size(), 15u);
  PumpMessages(nullptr);
  EXPECT_EQ(Text(edit).size(), 20u);
  type(3);
  // Even a duration of zero delivers what is already waiting.
  PumpMessagesFor(0);
  EXPECT_EQ(Text(edit), "xxx");

  // Static, because a lambda has to be free of captures to convert to a window procedure.
  static int cancellations = 0;
  const WNDPROC counting = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && wParam == IDCANCEL) ++cancellations;
    return DefWindowProcA(window, message, wParam, lParam);
  };
  SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(counting));
  // Without an owner Escape goes to the edit control alone; with one it reaches the dialog as the
  // cancel command. The counter is never reset, so the null owner has to come first.
  for (HWND owner : {HWND{}, dialog}) {
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    PumpMessages(owner);
    EXPECT_EQ(cancellations, owner ? 1 : 0);
  }
}

// The host's own loop waits for the quit, and its code, while a nested pump runs.
TEST_F(WindowsTest, PumpingLeavesAQuitInTheQueueForTheHost) {
  HWND edit = Child("EDIT", ES_AUTOHSCROLL);
  constexpr uint32_t kAnHour = 3'600'000;  // A pump that went on past the quit would hang here.
  const std::function<void()> pumps[] = {
      [] { ProgressMonitorHelper::PumpMessages(); },
      [] { PumpMessages(nullptr); },
      [this] { PumpMessages(dialog); },
      [] { PumpMessagesFor(kAnHour); },
  };
  PumpMessages(nullptr);
  for (const auto& pump : pumps) {
    const int which = static_cast<int>(&pump - pumps);
    SetWindowTextA(edit, "");
    PostMessageA(edit, WM_CHAR, 'x', 0);
    // Windows reports a quit only after the posted messages, so the key ahead of it must still
    // arrive. Each pump gets its own exit code, from 40 to 43, to show that the code survives.
    PostQuitMessage(40 + which);
    pump();
    EXPECT_EQ(Text(edit), "x") << which;
    MSG message{};
    // Taking the quit out here also keeps it from stopping the next pump early.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    }
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT)) << which;
    EXPECT_EQ(message.wParam, static_cast<WPARAM>(40 + which)) << which;
  }
}

TEST_F(WindowsTest, DrawingSetsItsPixelsAndLeavesThePortAsItWas) {
  HDC port = CreateCompatibleDC(nullptr);
  const BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), 16, 16, 1, 32, BI_RGB}};
  // The pixels of a new section start at zero, so whatever is not drawn stays black.
  HBITMAP bitmap = CreateDIBSection(port, &format, DIB_RGB_COLORS, nullptr, nullptr, 0);
  SelectObject(port, bitmap);
  HGDIOBJ pen = GetCurrentObject(port, OBJ_PEN);
  // A position other than the default makes it visible whether the line drawing restores it.
  MoveToEx(port, 3, 4, nullptr);
  PageViewRec view;
  view.port = port;

  FillRectWithColor(&view, port, {1, 2, 5, 6}, {ColorSpace::kRgb, {kFixedOne, kFixedOne / 2}});
  EXPECT_EQ(GetPixel(port, 1, 2), RGB(255, 128, 0));
  // The right and bottom edges are excluded: 4, 5 is the last pixel filled and 5, 5 stays black.
  EXPECT_EQ(GetPixel(port, 4, 5), RGB(255, 128, 0));
  EXPECT_EQ(GetPixel(port, 5, 5), RGB(0, 0, 0));

  DrawPortLine(&view, {ColorSpace::kCmyk, {kFixedOne}}, 3, 2, 10, 12, 10);
  // A width of 3 centred on y = 10 covers rows 9 to 11. Full cyan ink removes red and leaves green
  // and blue.
  for (int y = 8; y <= 12; ++y) {
    EXPECT_EQ(GetPixel(port, 7, y), y >= 9 && y <= 11 ? RGB(0, 255, 255) : RGB(0, 0, 0)) << y;
  }
  POINT position{};
  GetCurrentPositionEx(port, &position);
  EXPECT_TRUE(position.x == 3 && position.y == 4);
  EXPECT_EQ(GetCurrentObject(port, OBJ_PEN), pen);
  EXPECT_EQ(view.portsOnLoan, 0);
  // The device context goes first, since a bitmap cannot be deleted while it is selected into one.
  DeleteDC(port);
  DeleteObject(bitmap);
}

TEST_F(WindowsTest, AnAnimationStepsOncePerIntervalAndTakesItsCursorsWithIt) {
  // An interval this long cannot elapse during the run, so a step becomes due only when the code
  // below moves lastChange back.
  constexpr uint32_t kHour = 3'600'000;
  const HCURSOR frames[] = {NewCursor(), NewCursor()};
  const HostCursor handles[] = {reinterpret_cast<HostCursor>(frames[0]),
                                reinterpret_cast<HostCursor>(frames[1])};
  EXPECT_EQ(NewCursorAnimation(0, handles, kHour), nullptr);
  // When the second allocation fails the cursors must remain with the caller, who uses them again
  // below.
  Gate().FailAllocation(2);
  EXPECT_EQ(NewCursorAnimation(2, handles, kHour), nullptr);

  standin::Cursors& cursors = standin::Cursors::Get();
  CursorAnimation* animation = NewCursorAnimation(2, handles, kHour);
  StartCursorAnimation(animation);
  StartCursorAnimation(animation);
  EXPECT_EQ(cursors.current, handles[0]);
  for (HCURSOR expected : {frames[1], frames[0]}) {
    // Makes the first step due. It restarts the interval, so the second step must do nothing; were
    // it to advance too, the frame expected would be wrong.
    animation->lastChange = GetTickCount() - kHour;
    StepCursorAnimation(animation);
    StepCursorAnimation(animation);
    EXPECT_EQ(GetCursor(), expected);
  }

  // Deselects the frame, so that neither cursor is in use when both are destroyed.
  SetCursor(nullptr);
  EXPECT_TRUE(Exists(frames[1]));
  FreeCursorAnimation(animation);
  EXPECT_EQ(cursors.current, &cursors.arrow);
  EXPECT_FALSE(Exists(frames[0]) || Exists(frames[1]));
}

TEST_F(WindowsTest, AnIconPairGoesWithBothItsIcons) {
  const IconPair icons = {NewCursor(), NewCursor(), 32, 32};
  // The record itself must come from the heap, because it is freed together with its icons. The
  // local copy keeps the handles for the checks that follow.
  FreeIconPair(static_cast<IconPair*>(MemDupOnHeap(&icons, sizeof(icons))));
  EXPECT_FALSE(Exists(static_cast<HICON>(icons.normal)));
  EXPECT_FALSE(Exists(static_cast<HICON>(icons.disabled)));
}

TEST(WindowsVersion, LiesBetweenThePastAndTheFuture) {
  EXPECT_EQ(WindowsVersionLevel(), 3);
  // The major version has to decide before the minor one, since a newer Windows may well have a
  // minor number below 9.
  EXPECT_TRUE(IsWindowsVersionAtLeast(5, 9, 9));
  EXPECT_FALSE(IsWindowsVersionAtLeast(99, 0, 0));
}

}  // namespace
}  // namespace veltr

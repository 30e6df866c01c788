#include "ui/win/window_placement.h"

#include <windows.h>

#include "strings/bounded_format.h"
#include "strings/numbers.h"

namespace veltr {
namespace {

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;

// "wwwww hhhhh"
constexpr int kSizeTextCapacity = 26;
constexpr int kHeightPosition = 6;

HWND Native(HostWindow window) { return static_cast<HWND>(window); }

// In screen coordinates.
RECT BoundsOf(HostWindow window) {
  RECT bounds{};
  GetWindowRect(Native(window), &bounds);
  return bounds;
}

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

void MoveTo(HostWindow window, int left, int top) {
  SetWindowPos(Native(window), nullptr, left, top, 0, 0, SWP_NOSIZE | kKeepOrder);
}

void ResizeTo(HostWindow window, int width, int height) {
  SetWindowPos(Native(window), nullptr, 0, 0, width, height, SWP_NOMOVE | kKeepOrder);
}

int StartOnScreen(int start, int length, int screenLength) {
  if (start < 0) return 0;
  return start > screenLength ? screenLength - length : start;
}

struct Fold {
  RECT marker;
  bool expanding;
};

BOOL CALLBACK EnableChildBeyond(HWND child, LPARAM parameter) {
  const auto& fold = *reinterpret_cast<const Fold*>(parameter);
  const RECT bounds = BoundsOf(child);
  if (bounds.right >= fold.marker.right || bounds.bottom >= fold.marker.bottom) {
    EnableWindow(child, fold.expanding);
  }
  return TRUE;
}

void Collapse(HostWindow dialog, uint32_t axes, HWND marker) {
  const RECT full = BoundsOf(dialog);
  const RECT edge = BoundsOf(marker);
  char size[kSizeTextCapacity];
  BoundedFormat(size, sizeof(size), "%05u %05u", Width(full), Height(full));
  // As a filled rectangle the marker need not keep a text.
  SetWindowLongA(marker, GWL_STYLE, GetWindowLongA(marker, GWL_STYLE) & ~SS_BLACKRECT);
  SetWindowTextA(marker, size);
  ResizeTo(dialog, axes & kCollapseWidth ? edge.right - full.left : Width(full),
           axes & kCollapseHeight ? edge.bottom - full.top : Height(full));
  ShowWindow(marker, SW_HIDE);
}

void Expand(HostWindow dialog, HWND marker) {
  char size[kSizeTextCapacity] = {};
  GetWindowTextA(marker, size, sizeof(size));
  const int32_t width = StrToIntOrRaise(size);
  const int32_t height = StrToIntOrRaise(size + kHeightPosition);
  // A dialog that has never been collapsed has no size to go back to.
  if (width > 0 && height > 0) ResizeTo(dialog, width, height);
}

}  // namespace

void KeepWindowOnScreen(HostWindow window) {
  HDC screen = GetDC(nullptr);
  if (!screen) return;
  const int screenWidth = GetDeviceCaps(screen, HORZRES);
  const int screenHeight = GetDeviceCaps(screen, VERTRES);
  ReleaseDC(nullptr, screen);

  const RECT bounds = BoundsOf(window);
  MoveTo(window, StartOnScreen(bounds.left, Width(bounds), screenWidth),
         StartOnScreen(bounds.top, Height(bounds), screenHeight));
}

void CenterWindowOnDesktop(HostWindow window) {
  const RECT desktop = BoundsOf(GetDesktopWindow());
  const RECT bounds = BoundsOf(window);
  MoveTo(window, (desktop.right - Width(bounds)) / 2, (desktop.bottom - Height(bounds)) / 2);
}

void MoveWindowBy(HostWindow window, int32_t dx, int32_t dy) {
  HWND parent = GetParent(Native(window));
  if (!parent) return;
  const RECT bounds = BoundsOf(window);
  POINT corner = {bounds.left, bounds.top};
  ScreenToClient(parent, &corner);
  MoveTo(window, corner.x + dx, corner.y + dy);
}

void ResizeWindowBy(HostWindow window, int32_t dw, int32_t dh) {
  const RECT bounds = BoundsOf(window);
  ResizeTo(window, Width(bounds) + dw, Height(bounds) + dh);
}

void CollapseDialog(HostWindow /*owner*/, HostWindow dialog, bool collapse, bool children,
                    uint32_t axes, HostWindow marker) {
  if (children) {
    const Fold fold = {BoundsOf(marker), !collapse};
    EnumChildWindows(Native(dialog), EnableChildBeyond, reinterpret_cast<LPARAM>(&fold));
  }
  if (collapse) {
    Collapse(dialog, axes, Native(marker));
  } else {
    Expand(dialog, Native(marker));
  }
}

}  // namespace veltr

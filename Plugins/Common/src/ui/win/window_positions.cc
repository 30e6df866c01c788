#include "ui/win/window_positions.h"

#include <windows.h>

#include "prefs/pref_store.h"
#include "ui/win/window_placement.h"

namespace veltr {
namespace {

constexpr char kSection[] = "Positions";
constexpr char kTypes[] = "llll";

}  // namespace

void PrefSaveWindowPos(HostWindow window, const char* key) {
  RECT bounds{};
  if (!GetWindowRect(static_cast<HWND>(window), &bounds)) return;
  const int32_t left = bounds.left;
  const int32_t top = bounds.top;
  const int32_t width = bounds.right - left;
  const int32_t height = bounds.bottom - top;
  PrefStoreSet(*PrefStoreNew(kSection), key, kPlainKey, kTypes, {left, top, width, height});
}

void PrefRestoreWindowPos(HostWindow window, const char* key, bool resize) {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  if (PrefStoreGet(*PrefStoreNew(kSection), key, kPlainKey, kTypes,
                   {&left, &top, &width, &height})) {
    const UINT sizing = resize && width != 0 && height != 0 ? 0 : SWP_NOSIZE;
    SetWindowPos(static_cast<HWND>(window), nullptr, left, top, width, height,
                 sizing | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    CenterWindowOnDesktop(window);
  }
  KeepWindowOnScreen(window);
}

}  // namespace veltr

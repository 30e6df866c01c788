/*
 * Backs a dialog with a real Win32 popup window. It uses the system's own STATIC class, so no
 * window class has to be registered.
 */
#include "standins/host/dialogs/native_window.h"

#include <windows.h>

#include "standins/host/error.h"

namespace standin {

HostWindow NativeWindow::Open(const std::u16string& title, HostWindow parent) {
  // Without WS_VISIBLE the window starts hidden, and it has no size until the constructor sets the
  // bounds.
  HWND window = CreateWindowW(L"STATIC", reinterpret_cast<const wchar_t*>(title.c_str()), WS_POPUP,
                              0, 0, 0, 0, static_cast<HWND>(parent), nullptr, nullptr, nullptr);
  if (!window) throw HostError(kHostErrGeneral, "a dialog's window cannot be opened");
  return window;
}

void NativeWindow::SetShown(HostWindow window, bool shown) {
  ShowWindow(static_cast<HWND>(window), shown ? SW_SHOW : SW_HIDE);
}

void NativeWindow::Close(HostWindow window) { DestroyWindow(static_cast<HWND>(window)); }

}  // namespace standin

#include "platform/os/window.h"

#include <windows.h>

namespace os {
namespace {

HWND NativeWindow(WindowHandle window) { return static_cast<HWND>(window); }
const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

}  // namespace

WindowHandle FocusedWindow() { return GetFocus(); }
WindowHandle FindWindowOfClass(const char* className) { return FindWindowA(className, nullptr); }
void GiveFocus(WindowHandle window) { SetFocus(NativeWindow(window)); }

std::optional<WindowRect> WindowBounds(WindowHandle window) {
  RECT bounds;
  if (!GetWindowRect(NativeWindow(window), &bounds)) return std::nullopt;
  return WindowRect{bounds.left, bounds.top, bounds.right, bounds.bottom};
}

void SetWindowBounds(WindowHandle window, const WindowRect& bounds) {
  MoveWindow(NativeWindow(window), bounds.left, bounds.top, bounds.right - bounds.left,
             bounds.bottom - bounds.top, TRUE);
}

void* WindowProperty(WindowHandle window, const char16_t* name) {
  return GetPropW(NativeWindow(window), Wide(name));
}

void SetWindowProperty(WindowHandle window, const char16_t* name, void* value) {
  SetPropW(NativeWindow(window), Wide(name), value);
}

bool AtomExists(const char16_t* name) { return FindAtomW(Wide(name)) != 0; }

int32_t CheckMarkHeight() { return GetSystemMetrics(SM_CYMENUCHECK); }

void* LoadIconResource(ModuleHandle module, uint16_t id) {
  return LoadImageA(static_cast<HINSTANCE>(module), MAKEINTRESOURCEA(id), IMAGE_ICON, 0, 0,
                    LR_DEFAULTSIZE);
}

}  // namespace os

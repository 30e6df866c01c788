// The window system. Linux has none here: no window is ever found, and nothing is changed.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/module.h"

namespace os {

// An HWND on Windows.
using WindowHandle = void*;

// In screen coordinates.
struct WindowRect {
  int32_t left, top, right, bottom;
};

// Both answer null for none.
WindowHandle FocusedWindow();
WindowHandle FindWindowOfClass(const char* className);
void GiveFocus(WindowHandle window);

std::optional<WindowRect> WindowBounds(WindowHandle window);
// Repaints what the move uncovers.
void SetWindowBounds(WindowHandle window, const WindowRect& bounds);

// Null for a property that the window lacks.
void* WindowProperty(WindowHandle window, const char16_t* name);
void SetWindowProperty(WindowHandle window, const char16_t* name, void* value);

// Whether any module of the process has put the name into its atom table.
bool AtomExists(const char16_t* name);

// In pixels.
int32_t CheckMarkHeight();

// An HICON of the default size, which the caller destroys; null for none.
void* LoadIconResource(ModuleHandle module, uint16_t id);

}  // namespace os

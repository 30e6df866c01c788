#include "platform/os/window.h"

namespace os {

WindowHandle FocusedWindow() { return nullptr; }
WindowHandle FindWindowOfClass(const char*) { return nullptr; }
void GiveFocus(WindowHandle) {}

std::optional<WindowRect> WindowBounds(WindowHandle) { return std::nullopt; }
void SetWindowBounds(WindowHandle, const WindowRect&) {}

void* WindowProperty(WindowHandle, const char16_t*) { return nullptr; }
void SetWindowProperty(WindowHandle, const char16_t*, void*) {}

bool AtomExists(const char16_t*) { return false; }

int32_t CheckMarkHeight() { return 0; }

void* LoadIconResource(ModuleHandle, uint16_t) { return nullptr; }

}  // namespace os

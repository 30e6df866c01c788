/*
 * Keeps a dialog's rectangle and visibility, and passes changes on to the system's window.
 * Opening, showing and closing are left to the functions that each system defines for itself.
 */
#include "standins/host/dialogs/native_window.h"

#include "platform/morvane/dialog_windows.h"
#include "platform/os/window.h"

namespace standin {

NativeWindow::NativeWindow(const std::u16string& title, const DeviceRect& bounds, HostWindow parent)
    : handle_(Open(title, parent)) {
  SetBounds(bounds);
  if (parent) os::SetWindowProperty(handle_, kCreationParentProperty, parent);
}

// Runs the enabling procedure left on the window, if there is one, while the window still exists
// to be asked for it.
NativeWindow::~NativeWindow() {
  if (void* enable = os::WindowProperty(handle_, kSandboxEnableProperty)) {
    reinterpret_cast<QSProc>(enable)();
  }
  Close(handle_);
}

// A plug-in may move a real window behind the host's back.
DeviceRect NativeWindow::Bounds() const {
  const auto real = os::WindowBounds(handle_);
  return real ? DeviceRect{real->left, real->top, real->right, real->bottom} : bounds_;
}

void NativeWindow::SetBounds(const DeviceRect& bounds) {
  bounds_ = bounds;
  os::SetWindowBounds(handle_, {bounds.left, bounds.top, bounds.right, bounds.bottom});
}

void NativeWindow::Show(bool show) {
  visible_ = show;
  SetShown(handle_, show);
}

}  // namespace standin

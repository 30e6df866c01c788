/*
 * Opens no window: the handle is null, and showing or closing does nothing.
 */
#include "standins/host/dialogs/native_window.h"

namespace standin {

HostWindow NativeWindow::Open(const std::u16string&, HostWindow) { return nullptr; }
void NativeWindow::SetShown(HostWindow, bool) {}
void NativeWindow::Close(HostWindow) {}

}  // namespace standin

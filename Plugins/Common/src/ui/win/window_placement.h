// Moving and sizing windows. Nothing here changes the z-order or the activation.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"

namespace veltr {

// Brings back a window whose top left corner lies off the main screen.
void KeepWindowOnScreen(HostWindow window);
void CenterWindowOnDesktop(HostWindow window);

// Within its parent; nothing for a window without one.
void MoveWindowBy(HostWindow window, int32_t dx, int32_t dy);
void ResizeWindowBy(HostWindow window, int32_t dw, int32_t dh);

inline constexpr uint32_t kCollapseWidth = 1;
inline constexpr uint32_t kCollapseHeight = 2;

// Shrinks a dialog to the right and bottom edges of its control `marker`, or gives it back its full
// size, which the marker's text keeps meanwhile. With `children`, the controls that reach those
// edges are disabled for as long.
void CollapseDialog(HostWindow owner, HostWindow dialog, bool collapse, bool children,
                    uint32_t axes, HostWindow marker);

}  // namespace veltr

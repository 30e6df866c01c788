// Drawing with GDI in the host's colours.
#pragma once

#include <cstdint>

#include "platform/morvane/page_view.h"

namespace veltr {

// Leaves the port's pen, and its position, as they were.
void DrawPortLine(PageView view, const HostColor& color, int32_t penWidth, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2);

void FillRectWithColor(PageView view, HostPort port, const DeviceRect& rect,
                       const HostColor& color);

}  // namespace veltr

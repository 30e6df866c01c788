#include "ui/win/drawing.h"

#include <windows.h>

#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "ui/colors.h"

namespace veltr {

void DrawPortLine(PageView view, const HostColor& color, int32_t penWidth, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2) {
  // This may raise, so it comes before there is anything to give back.
  const ColorRef colorRef = HostColorToColorRef(color);
  auto* const port = static_cast<HDC>(gMorvViewHFT->pageViews.AcquirePort(view));
  if (!port) return;
  if (HPEN pen = CreatePen(PS_SOLID, penWidth, colorRef)) {
    HGDIOBJ previousPen = SelectObject(port, pen);
    POINT previous{};
    MoveToEx(port, x1, y1, &previous);
    LineTo(port, x2, y2);
    MoveToEx(port, previous.x, previous.y, nullptr);
    SelectObject(port, previousPen);
    DeleteObject(pen);
  }
  gMorvViewHFT->pageViews.ReleasePort(view, port);
}

void FillRectWithColor(PageView /*view*/, HostPort port, const DeviceRect& rect,
                       const HostColor& color) {
  HBRUSH brush = CreateSolidBrush(HostColorToColorRef(color));
  if (!brush) return;
  const RECT area = {rect.left, rect.top, rect.right, rect.bottom};
  FillRect(static_cast<HDC>(port), &area, brush);
  DeleteObject(brush);
}

}  // namespace veltr

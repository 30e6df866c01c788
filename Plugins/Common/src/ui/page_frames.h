// Frames with a handle in each corner, drawn on a page view. Main thread only.
//
// The forms that take an annotation draw nothing when the host cannot tell its rectangle.
#pragma once

#include <cstdint>

#include "platform/morvane/page_view.h"

namespace veltr {

// A null colour is black. The view keeps its own.
void DrawRectFrameWithHandles(PageView view, const DeviceRect& rect, const HostColor* color,
                              int32_t lineWidth);
void DrawAnnotFrameWithHandles(PageView view, HostAnnot annotation, const HostColor* color,
                               int32_t lineWidth);
void FillCornerHandles(PageView view, const DeviceRect& rect);

void InvertRectFrame(PageView view, const DeviceRect& rect, int32_t lineWidth);
void InvertAnnotFrame(PageView view, HostAnnot annotation, int32_t lineWidth);
void InvertCornerHandles(PageView view, const DeviceRect& rect);

void DrawFocusFrame(PageView view, const DeviceRect& rect);
void DrawAnnotFocusFrame(PageView view, HostAnnot annotation);

}  // namespace veltr

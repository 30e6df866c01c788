// Arithmetic on device rectangles. The namespace keeps it apart from Win32's of the same names.
#pragma once

#include <array>
#include <cstdint>

#include "platform/morvane/page_view.h"

namespace veltr::rects {

void SetRect(DeviceRect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom);
void CopyRect32(DeviceRect& out, const DeviceRect& rect);
// For a rectangle whose values are 16 bits wide, under upper halves that mean nothing.
void RectFromLow16(DeviceRect& out, const DeviceRect& rect);

void InsetRect(DeviceRect& rect, int32_t dx, int32_t dy);
void OffsetRect(DeviceRect& rect, int32_t dx, int32_t dy);

void UnionRect(const DeviceRect& a, const DeviceRect& b, DeviceRect& out);
// False when nothing is left; `out`, which may be null, then has no width or no height.
bool IntersectRect(const DeviceRect& clip, const DeviceRect& rect, DeviceRect* out);

bool RectEqual(const DeviceRect& a, const DeviceRect& b);
bool PointInRect(int32_t x, int32_t y, const DeviceRect& rect);
bool RectInRect(const DeviceRect& inner, const DeviceRect& outer);

// The squares inside a rectangle's corners, clockwise from the top left.
using CornerHandles = std::array<DeviceRect, 4>;
// Nothing when either is null.
void CornerHandleRects(const DeviceRect* rect, CornerHandles* handles);

}  // namespace veltr::rects

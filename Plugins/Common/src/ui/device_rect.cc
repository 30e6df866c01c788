#include "ui/device_rect.h"

#include <algorithm>

namespace veltr::rects {
namespace {

constexpr int32_t kHandleSize = 6;

// Neither end moves past the other.
void Clip(int32_t& start, int32_t& end, int32_t clipStart, int32_t clipEnd) {
  if (start < clipStart) start = std::min(clipStart, end);
  if (end > clipEnd) end = std::max(clipEnd, start);
}

}  // namespace

void SetRect(DeviceRect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  rect = {left, top, right, bottom};
}

void CopyRect32(DeviceRect& out, const DeviceRect& rect) { out = rect; }

void RectFromLow16(DeviceRect& out, const DeviceRect& rect) {
  out = {static_cast<int16_t>(rect.left), static_cast<int16_t>(rect.top),
         static_cast<int16_t>(rect.right), static_cast<int16_t>(rect.bottom)};
}

void InsetRect(DeviceRect& rect, int32_t dx, int32_t dy) {
  rect = {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

void OffsetRect(DeviceRect& rect, int32_t dx, int32_t dy) {
  rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

void UnionRect(const DeviceRect& a, const DeviceRect& b, DeviceRect& out) {
  out = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
         std::max(a.bottom, b.bottom)};
}

bool IntersectRect(const DeviceRect& clip, const DeviceRect& rect, DeviceRect* out) {
  DeviceRect clipped = rect;
  Clip(clipped.left, clipped.right, clip.left, clip.right);
  Clip(clipped.top, clipped.bottom, clip.top, clip.bottom);
  if (out) *out = clipped;
  return clipped.right > clipped.left && clipped.bottom > clipped.top;
}

bool RectEqual(const DeviceRect& a, const DeviceRect& b) { return a == b; }

bool PointInRect(int32_t x, int32_t y, const DeviceRect& rect) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool RectInRect(const DeviceRect& inner, const DeviceRect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

void CornerHandleRects(const DeviceRect* rect, CornerHandles* handles) {
  if (!rect || !handles) return;
  const auto [left, top, right, bottom] = *rect;
  *handles = {{
      {left, top, left + kHandleSize, top + kHandleSize},
      {right - kHandleSize, top, right, top + kHandleSize},
      {right - kHandleSize, bottom - kHandleSize, right, bottom},
      {left, bottom - kHandleSize, left + kHandleSize, bottom},
  }};
}

}  // namespace veltr::rects

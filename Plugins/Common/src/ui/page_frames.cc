#include "ui/page_frames.h"

#include <optional>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "ui/device_rect.h"

namespace veltr {
namespace {

constexpr HostColor kBlack = {ColorSpace::kRgb, {}};
constexpr int32_t kSolid = 0;

const PageViewOps& PageViews() { return gMorvViewHFT->pageViews; }

class StViewColor {
 public:
  StViewColor(PageView view, const HostColor& color) : view_(view) {
    PageViews().GetColor(view, &saved_);
    PageViews().SetColor(view, &color);
  }
  StViewColor(const StViewColor&) = delete;
  StViewColor& operator=(const StViewColor&) = delete;
  ~StViewColor() { PageViews().SetColor(view_, &saved_); }

 private:
  PageView view_;
  HostColor saved_{};
};

std::optional<DeviceRect> RectOf(PageView view, HostAnnot annotation) {
  DeviceRect rect{};
  if (!TryHost([&] { PageViews().GetAnnotRect(view, annotation, &rect); })) return std::nullopt;
  return rect;
}

rects::CornerHandles HandlesOf(const DeviceRect& rect) {
  rects::CornerHandles handles{};
  rects::CornerHandleRects(&rect, &handles);
  return handles;
}

}  // namespace

void DrawRectFrameWithHandles(PageView view, const DeviceRect& rect, const HostColor* color,
                              int32_t lineWidth) {
  const StViewColor viewColor(view, color ? *color : kBlack);
  PageViews().Outline(view, &rect, lineWidth, kSolid);
  FillCornerHandles(view, rect);
}

void DrawAnnotFrameWithHandles(PageView view, HostAnnot annotation, const HostColor* color,
                               int32_t lineWidth) {
  if (const auto rect = RectOf(view, annotation)) {
    DrawRectFrameWithHandles(view, *rect, color, lineWidth);
  }
}

void FillCornerHandles(PageView view, const DeviceRect& rect) {
  for (const DeviceRect& handle : HandlesOf(rect)) PageViews().Fill(view, &handle);
}

void InvertRectFrame(PageView view, const DeviceRect& rect, int32_t lineWidth) {
  const auto [left, top, right, bottom] = rect;
  const DeviceRect bands[] = {
      {left, top, left + lineWidth, bottom},
      {right - lineWidth, top, right, bottom},
      {left, top, right, top + lineWidth},
      {left, bottom - lineWidth, right, bottom},
  };
  for (const DeviceRect& band : bands) PageViews().Invert(view, &band);
  InvertCornerHandles(view, rect);
}

void InvertAnnotFrame(PageView view, HostAnnot annotation, int32_t lineWidth) {
  if (const auto rect = RectOf(view, annotation)) InvertRectFrame(view, *rect, lineWidth);
}

void InvertCornerHandles(PageView view, const DeviceRect& rect) {
  for (const DeviceRect& handle : HandlesOf(rect)) PageViews().Invert(view, &handle);
}

void DrawFocusFrame(PageView view, const DeviceRect& rect) {
  PageViews().Frame(view, &rect);
  // The handles stay off the frame's own line.
  rects::CornerHandles handles = HandlesOf(rect);
  auto& [topLeft, topRight, bottomRight, bottomLeft] = handles;
  topLeft.left = bottomLeft.left = rect.left + 1;
  topLeft.top = topRight.top = rect.top + 1;
  topRight.right = bottomRight.right = rect.right - 1;
  bottomLeft.bottom = bottomRight.bottom = rect.bottom - 1;
  for (const DeviceRect& handle : handles) PageViews().Handle(view, &handle);
}

void DrawAnnotFocusFrame(PageView view, HostAnnot annotation) {
  if (const auto rect = RectOf(view, annotation)) DrawFocusFrame(view, *rect);
}

}  // namespace veltr

#include "standins/host/ui/page_view.h"

#include "standins/host/gate.h"

namespace standin {
namespace {

using Stroke = PageViewRec::Stroke;

template <typename Record>
Record& Checked(Record* handle) {
  if (!handle) throw HostError(kHostErrBadParameter);
  return *handle;
}

void Draw(PageView view, const PageViewRec::Shape& shape) { Checked(view).shapes.push_back(shape); }

namespace page_views {

constexpr char kName[] = "pageViews";

void GetAnnotRect(PageView /*view*/, HostAnnot annotation, DeviceRect* rect) {
  *rect = Checked(annotation).bounds;
}

void GetColor(PageView view, HostColor* color) { *color = Checked(view).color; }
void SetColor(PageView view, const HostColor* color) { view->color = *color; }

void Outline(PageView view, const DeviceRect* rect, int32_t lineWidth, int32_t dashLength) {
  Draw(view, {Stroke::kOutline, *rect, Checked(view).color, lineWidth, dashLength});
}

void Fill(PageView view, const DeviceRect* rect) {
  Draw(view, {Stroke::kFill, *rect, Checked(view).color});
}

void Invert(PageView view, const DeviceRect* rect) { Draw(view, {Stroke::kInvert, *rect}); }
void Frame(PageView view, const DeviceRect* rect) { Draw(view, {Stroke::kFrame, *rect}); }
void Handle(PageView view, const DeviceRect* rect) { Draw(view, {Stroke::kHandle, *rect}); }

HostPort AcquirePort(PageView view) {
  if (Checked(view).port) ++view->portsOnLoan;
  return view->port;
}

void ReleasePort(PageView view, HostPort port) {
  if (port != view->port || view->portsOnLoan == 0) Misuse("a port was released but not acquired");
  --view->portsOnLoan;
}

}  // namespace page_views
}  // namespace

constinit const PageViewOps kPageViewOps = {
    ENTRY(page_views, GetAnnotRect),
    ENTRY(page_views, GetColor),
    ENTRY_NEVER_RAISES(page_views, SetColor),
    ENTRY(page_views, Outline),
    ENTRY(page_views, Fill),
    ENTRY(page_views, Invert),
    ENTRY(page_views, Frame),
    ENTRY(page_views, Handle),
    ENTRY(page_views, AcquirePort),
    ENTRY_NEVER_RAISES(page_views, ReleasePort),
};

}  // namespace standin

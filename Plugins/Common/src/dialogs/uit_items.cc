#include "dialogs/uit_items.h"

namespace veltr {
namespace {

struct ToolkitIds {
  UITId visualInterface;
  UITPropertyKey bounds;
};

const ToolkitIds& Ids() {
  static const ToolkitIds ids = [] {
    ToolkitIds asked = {Wdg().toolkit.GetVisualInterfaceId(), {}};
    Wdg().toolkit.GetBoundsKey(&asked.bounds);
    return asked;
  }();
  return ids;
}

UITObject ParentOf(UITObject object) { return object ? Wdg().toolkit.GetParent(object) : nullptr; }

}  // namespace

DeviceRect CUITVisualObject::Bounds() const {
  DeviceRect bounds{};
  if (visual_) Wdg().toolkit.GetRectProperty(visual_, Ids().bounds.property, &bounds);
  return bounds;
}

void CUITVisualObject::SetBounds(const DeviceRect& bounds) const {
  if (visual_) Wdg().toolkit.SetRectProperty(visual_, Ids().bounds.property, &bounds);
}

CUITItem::CUITItem(UITObject object)
    : CUITVisualObject(object ? Wdg().toolkit.GetVisual(object, Ids().visualInterface) : nullptr),
      object_(object) {}

CUITItem::CUITItem(WDGItem item) : CUITItem(item ? Wdg().toolkit.FromItem(item) : nullptr) {}

UITObject NearestAncestorWithContainer(UITObject object) {
  UITObject ancestor = ParentOf(object);
  while (ancestor && !Wdg().toolkit.HasContainer(ancestor)) ancestor = ParentOf(ancestor);
  return ancestor;
}

UITObject TopAncestor(UITObject object) {
  while (UITObject parent = ParentOf(object)) object = parent;
  return object;
}

UITVisual FindItemContainerVisual(WDGDialog dialog, ItemId id) {
  if (!dialog) return nullptr;
  const CUITItem item(Wdg().dialogs.FindItem(dialog, id));
  return CUITItem(NearestAncestorWithContainer(item.Object())).Visual();
}

}  // namespace veltr

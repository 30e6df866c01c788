// Dialog items as the UI toolkit sees them. These are views: none of them owns a host object, and
// each is empty for a null item or for one that is not of its kind.
#pragma once

#include "dialogs/environment.h"
#include "platform/morvane/toolkit.h"

namespace veltr {

class CUITVisualObject {
 public:
  explicit CUITVisualObject(UITVisual visual) : visual_(visual) {}
  virtual ~CUITVisualObject() = default;

  UITVisual Visual() const { return visual_; }

  DeviceRect Bounds() const;
  // Its children move along.
  void SetBounds(const DeviceRect& bounds) const;

 private:
  UITVisual visual_;
};

class CUITItem : public CUITVisualObject {
 public:
  explicit CUITItem(UITObject object);
  explicit CUITItem(WDGItem item);

  UITObject Object() const { return object_; }

 private:
  UITObject object_;
};

// An item with the list object that `Getter` gives for it.
template <typename Handle, Handle (*ToolkitOps::*Getter)(UITObject)>
class CUITItemWithList : public CUITItem {
 public:
  explicit CUITItemWithList(WDGItem item)
      : CUITItem(item), list_(Object() ? (Wdg().toolkit.*Getter)(Object()) : nullptr) {}

  Handle List() const { return list_; }

 private:
  Handle list_;
};

using CUITList = CUITItemWithList<WDGList, &ToolkitOps::GetList>;
using CUITHierarchyList = CUITItemWithList<WDGList, &ToolkitOps::GetList>;
using CUITPopupList = CUITItemWithList<WDGList, &ToolkitOps::GetPopupList>;
using CUITMultiColumnListView = CUITItemWithList<WDGListView, &ToolkitOps::GetListView>;

// All three answer null for none.
UITObject NearestAncestorWithContainer(UITObject object);
// The object itself when it has no parent.
UITObject TopAncestor(UITObject object);
UITVisual FindItemContainerVisual(WDGDialog dialog, ItemId id);

}  // namespace veltr

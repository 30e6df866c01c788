/*
 * Shows a dialog's items as a tree of UIT objects and answers questions about their lists, bounds
 * and text size. An object may stand for no item at all, so lookups that start from one test the
 * item before they use it. A visual is the same record as its object, seen through another type.
 * Bounds are kept in coordinates shared by the whole tree, which is why moving an object also
 * moves all that lies below it.
 */
#include "standins/host/dialogs/toolkit.h"

#include <algorithm>

#include "standins/host/dialogs/dialog.h"
#include "standins/host/dialogs/handles.h"

namespace standin {
namespace {

constexpr UITId kVisualInterface = 1;
constexpr UITId kBoundsProperty = 2;

// Reading and writing share this check, so an unknown property throws before any bounds change.
DeviceRect& RectProperty(UITVisual visual, UITId property) {
  if (property != kBoundsProperty) throw HostError(kHostErrWrongType);
  return Require(visual).bounds;
}

// Goes down the whole subtree, since a child's bounds are not relative to its parent.
void MoveChildren(const UITObjectRec& object, int32_t dx, int32_t dy) {
  for (UITObject child : object.children) {
    const DeviceRect old = child->bounds;
    child->bounds = {old.left + dx, old.top + dy, old.right + dx, old.bottom + dy};
    MoveChildren(*child, dx, dy);
  }
}

namespace toolkit {

constexpr char kName[] = "toolkit";

UITId GetVisualInterfaceId() { return kVisualInterface; }
void GetBoundsKey(UITPropertyKey* key) { *key = {kVisualInterface, kBoundsProperty}; }

// Null for a dialog that does not use the toolkit; otherwise the item itself serves as the object.
UITObject FromItem(WDGItem item) { return Require(item).dialog->onToolkit ? item : nullptr; }
WDGItem GetItem(UITObject object) { return Require(object).item; }

UITVisual GetVisual(UITObject object, UITId interfaceId) {
  return interfaceId == kVisualInterface ? &Require(object) : nullptr;
}

WDGList GetList(UITObject object) {
  WDGItem item = GetItem(object);
  return item && item->IsListBox() ? &item->list : nullptr;
}

WDGList GetPopupList(UITObject object) {
  WDGItem item = GetItem(object);
  return item && item->IsPopup() ? &item->list : nullptr;
}

WDGListView GetListView(UITObject object) {
  WDGItem item = GetItem(object);
  return item && item->type == kListViewType ? &item->listView : nullptr;
}

UITObject GetParent(UITObject object) { return Require(object).parent; }
// An object without an item counts as a container.
QSBool HasContainer(UITObject object) { return !GetItem(object) || object->item->IsContainer(); }

int32_t CountChildren(UITObject object) {
  return static_cast<int32_t>(Require(object).children.size());
}

UITObject GetChild(UITObject object, int32_t index) {
  return index >= 0 && index < CountChildren(object) ? object->children[index] : nullptr;
}

void GetRectProperty(UITVisual visual, UITId property, DeviceRect* value) {
  *value = RectProperty(visual, property);
}

void SetRectProperty(UITVisual visual, UITId property, const DeviceRect* value) {
  DeviceRect& bounds = RectProperty(visual, property);
  // Must come before the new bounds are stored, as the shift is taken from the old ones. Going
  // from left 10, top 10 to left 15, top 30 shifts the children by 5 and 20; a mere change of size
  // leaves them alone.
  MoveChildren(*static_cast<UITObject>(visual), value->left - bounds.left, value->top - bounds.top);
  bounds = *value;
}

// Breaks by character, not by word. A width of 80 fits 10 characters, so 25 characters take 3
// lines and measure 36. Empty text still takes one line.
int32_t MeasureText(UITObject /*object*/, const char16_t* text, int32_t width) {
  const int32_t charactersPerLine = std::max(width / kCharacterWidth, 1);
  int32_t lines = 1;
  int32_t column = 0;
  for (const char16_t unit : std::u16string_view(text)) {
    // A line feed just after a full line meets both conditions but starts only one new line.
    if (unit == u'\n' || column == charactersPerLine) {
      ++lines;
      column = 0;
    }
    if (unit != u'\n') ++column;
  }
  return lines * kLineHeight;
}

}  // namespace toolkit
}  // namespace

constinit const ToolkitOps kToolkitOps = {
    ENTRY(toolkit, GetVisualInterfaceId),
    ENTRY(toolkit, GetBoundsKey),
    ENTRY(toolkit, FromItem),
    ENTRY(toolkit, GetItem),
    ENTRY(toolkit, GetVisual),
    ENTRY(toolkit, GetList),
    ENTRY(toolkit, GetPopupList),
    ENTRY(toolkit, GetListView),
    ENTRY(toolkit, GetParent),
    ENTRY(toolkit, HasContainer),
    ENTRY(toolkit, CountChildren),
    ENTRY(toolkit, GetChild),
    ENTRY(toolkit, GetRectProperty),
    ENTRY(toolkit, SetRectProperty),
    ENTRY(toolkit, MeasureText),
};

}  // namespace standin

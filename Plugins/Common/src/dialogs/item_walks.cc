#include "dialogs/item_walks.h"

#include <algorithm>
#include <string_view>

#include "dialogs/environment.h"
#include "dialogs/uit_items.h"
#include "host/heap.h"

namespace veltr {
namespace {

bool IsSkipped(WDGItem item, const SkippedItems& skipped) {
  if (!item || item == skipped.changed) return true;
  const ItemId id = Wdg().items.GetId(item);
  if (id < 1 || std::string_view(Wdg().items.GetType(item)) == kItemGroupType) return true;
  for (const ItemId* excluded = skipped.excludedIds; excluded && *excluded != 0; ++excluded) {
    if (*excluded == id) return true;
  }
  return false;
}

// `visit` gets each item and its bounds.
template <typename Visit>
void WalkDialog(WDGDialog dialog, const SkippedItems& skipped, const Visit& visit) {
  if (!dialog) return;
  const DialogOps& dialogs = Wdg().dialogs;
  for (WDGItem item = dialogs.GetFirstItem(dialog); item;
       item = dialogs.GetNextItem(dialog, item)) {
    if (IsSkipped(item, skipped)) continue;
    DeviceRect bounds{};
    Wdg().items.GetBounds(item, &bounds);
    visit(item, bounds);
  }
}

template <typename Visit>
void WalkToolkit(UITObject object, const SkippedItems& skipped, const Visit& visit) {
  if (!object) return;
  if (!IsSkipped(Wdg().toolkit.GetItem(object), skipped)) visit(CUITItem(object));
  for (int32_t index = Wdg().toolkit.CountChildren(object) - 1; index >= 0; --index) {
    WalkToolkit(Wdg().toolkit.GetChild(object, index), skipped, visit);
  }
}

struct NextTopSearch {
  void Consider(int32_t top) {
    if (top > bottom && top != kUnsetCoordinate) found = std::min(found, top);
  }

  int32_t bottom;
  int32_t found = kNoItemBelow;
};

// False when the bounds stay as they are.
bool Shift(DeviceRect& bounds, VerticalShift shift) {
  if (bounds.top == kUnsetCoordinate) return false;
  const DeviceRect old = bounds;
  for (int32_t* edge : {&bounds.top, &bounds.bottom}) {
    if (*edge >= shift.line && *edge != kUnsetCoordinate) *edge += shift.distance;
  }
  return bounds != old;
}

}  // namespace

int32_t FindNextItemTopInDialog(WDGDialog dialog, const SkippedItems& skipped, int32_t bottom) {
  NextTopSearch search = {bottom};
  WalkDialog(dialog, skipped,
             [&](WDGItem, const DeviceRect& bounds) { search.Consider(bounds.top); });
  return search.found;
}

int32_t FindNextItemTopInUIT(UITObject root, const SkippedItems& skipped, int32_t bottom) {
  NextTopSearch search = {bottom};
  WalkToolkit(root, skipped, [&](const CUITItem& item) { search.Consider(item.Bounds().top); });
  return search.found;
}

uint32_t CountUITItems(UITObject root, const SkippedItems& skipped) {
  uint32_t count = 0;
  WalkToolkit(root, skipped, [&count](const CUITItem&) { ++count; });
  return count;
}

std::span<UITItemTop> CollectUITItemBounds(UITObject root, const SkippedItems& skipped,
                                           std::span<UITItemTop> tops) {
  size_t count = 0;
  WalkToolkit(root, skipped, [&](const CUITItem& item) {
    if (count < tops.size()) tops[count++] = {item.Object(), item.Bounds().top};
  });
  return tops.first(count);
}

void ShiftDialogItems(WDGDialog dialog, const SkippedItems& skipped, VerticalShift shift) {
  WalkDialog(dialog, skipped, [shift](WDGItem item, DeviceRect bounds) {
    if (Shift(bounds, shift)) Wdg().items.SetBounds(item, &bounds);
  });
}

void ShiftUITItems(UITObject root, const SkippedItems& skipped, VerticalShift shift) {
  const uint32_t count = CountUITItems(root, skipped);
  if (count == 0) return;
  const HeapPtr<UITItemTop> tops(
      static_cast<UITItemTop*>(HeapAllocZeroedOrRaise(count, sizeof(UITItemTop))));
  for (const UITItemTop& before : CollectUITItemBounds(root, skipped, {tops.get(), count})) {
    const CUITItem item(before.object);
    DeviceRect bounds = item.Bounds();
    // An item with another top by now has been taken along by its container.
    if (bounds.top == before.top && Shift(bounds, shift)) item.SetBounds(bounds);
  }
}

}  // namespace veltr

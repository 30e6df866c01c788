#include "dialogs/entry_icons.h"

#include "dialogs/environment.h"
#include "dialogs/item_lists.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr {
namespace {

constexpr int32_t kPictureListCapacity = 100;

WDGItem ItemOf(WDGEntry entry) {
  return entry ? Wdg().lists.GetItem(Wdg().entries.GetList(entry)) : nullptr;
}

// The first icon of an item decides the size of all.
void AssignIcon(WDGEntry entry, const char* name) {
  IconBundle icon = gMorvViewUserInterfaceHFT->icons.Find(name);
  if (!icon) return;
  WDGItem item = ItemOf(entry);
  WDGPictureList pictures = Wdg().pictures.GetList(item);
  if (!pictures) {
    IconSize size{};
    gMorvViewUserInterfaceHFT->icons.GetSize(icon, &size);
    pictures = Wdg().pictures.CreateList(item, kPictureListCapacity, ScaleForDisplay(size.width),
                                         ScaleForDisplay(size.height));
  }
  Wdg().pictures.Assign(entry, Wdg().pictures.Add(pictures, icon));
}

}  // namespace

int32_t ScaleForDisplay(int32_t length) {
  return static_cast<int32_t>(length * gMorvViewUserInterfaceHFT->features.GetDisplayScale(0));
}

void SetListIconByName(WDGEntry entry, const char* iconName) {
  if (iconName) SetEntryIcon(entry, iconName);
}

void SetEntryIcon(WDGEntry entry, const char* iconName) {
  const ListKind kind = ItemListKind(ItemOf(entry));
  if (kind == ListKind::kPopup || kind == ListKind::kListBox) AssignIcon(entry, iconName);
}

void SetHierarchyEntryIcon(WDGEntry entry, const char* iconName) {
  if (entry && iconName) AssignIcon(entry, iconName);
}

}  // namespace veltr

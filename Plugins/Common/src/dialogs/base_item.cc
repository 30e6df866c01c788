#include "dialogs/base_item.h"

#include "dialogs/environment.h"
#include "host/frame.h"

namespace veltr {
namespace {

BaseWDGItem* ObjectOf(WDGItem item) {
  return static_cast<BaseWDGItem*>(Wdg().items.GetUserData(item));
}

}  // namespace

BaseWDGItem::BaseWDGItem(WDGItem item, IWDGDialog* owner) : item_(item), owner_(owner) {
  if (!item_) return;
  Wdg().items.SetUserData(item_, this);
  Wdg().items.SetProcs(item_, ItemNotifyProc, ItemDestroyProc);
}

void BaseWDGItem::Notify(const char* notifier) { Wdg().items.DefaultNotify(item_, notifier); }

BaseWDGItem::~BaseWDGItem() {
  if (!item_) return;
  Wdg().items.SetUserData(item_, nullptr);
  Wdg().items.SetProcs(item_, nullptr, nullptr);
  Wdg().items.Destroy(item_);
}

WDGItem BaseWDGItem::Create(WDGDialog dialog, const char* type, const DeviceRect& bounds,
                            uint32_t options) {
  EnsureHostDialogToolkit();
  item_ = Wdg().items.Create(dialog, type, &bounds, options, ItemInitProc, this);
  if (item_) Wdg().items.SetProcs(item_, ItemNotifyProc, ItemDestroyProc);
  return item_;
}

uint32_t BaseWDGItem::ItemInitProc(WDGItem item) {
  BaseWDGItem* object = ObjectOf(item);
  if (!object) return kWDGParameterError;
  object->item_ = item;
  return ContainOr(kWDGParameterError, [object] { return object->Init(); });
}

void BaseWDGItem::ItemNotifyProc(WDGItem item, const char* notifier) {
  BaseWDGItem* object = ObjectOf(item);
  Contain([&] {
    if (object) {
      object->Notify(notifier);
    } else {
      Wdg().items.DefaultNotify(item, notifier);
    }
  });
}

void BaseWDGItem::ItemDestroyProc(WDGItem item) {
  Contain([item] { delete ObjectOf(item); });
}

}  // namespace veltr

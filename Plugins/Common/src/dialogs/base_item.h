// An item of a dialog as an object.
#pragma once

#include "dialogs/base_dialog.h"
#include "platform/morvane/dialog.h"

namespace veltr {

class IWDGItem {
 public:
  // Any code but 0 makes the host give the item up.
  virtual uint32_t Init() = 0;
  virtual void Notify(const char* notifier) = 0;
  virtual ~IWDGItem() = default;
  virtual WDGItem Create(WDGDialog dialog, const char* type, const DeviceRect& bounds,
                         uint32_t options) = 0;
};

// Once it has a host item, the end of either is the end of both; so it must come from `new`.
class BaseWDGItem : public IWDGItem {
 public:
  // Null for an item that is yet to be created.
  BaseWDGItem(WDGItem item, IWDGDialog* owner);
  BaseWDGItem(const BaseWDGItem&) = delete;
  BaseWDGItem& operator=(const BaseWDGItem&) = delete;

  uint32_t Init() override { return 0; }
  void Notify(const char* notifier) override;
  ~BaseWDGItem() override;
  // After a failure, null or raised, the object is still the caller's.
  WDGItem Create(WDGDialog dialog, const char* type, const DeviceRect& bounds,
                 uint32_t options) override;

  WDGItem HostItem() const { return item_; }
  IWDGDialog* Owner() const { return owner_; }

 private:
  static uint32_t ItemInitProc(WDGItem item);
  static void ItemNotifyProc(WDGItem item, const char* notifier);
  static void ItemDestroyProc(WDGItem item);

  WDGItem item_;
  IWDGDialog* owner_;
};

}  // namespace veltr

// The dialog manager.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morvane/dialog.h"
#include "standins/host/dialogs/item.h"
#include "standins/host/dialogs/native_window.h"
#include "standins/host/facility.h"

struct WDGDialogRec {
  // The dialog has no items and no window until its layout has been read.
  explicit WDGDialogRec(const DialogRequest& request);

  WDGItemRec& Add(std::string_view type, UITObjectRec& parent);
  // Ends the item, whose children go to its parent.
  void Remove(WDGItemRec& item);
  // Null for none.
  WDGItem Find(ItemId id) const;

  // To the plug-in, or else to the default processing. `item` may be null.
  void Notify(const char* notifier, WDGItem item);
  void MoveTo(int32_t left, int32_t top);

  // For the user, who knows that the item is there.
  WDGItemRec& operator[](ItemId id) const;
  WDGItemRec& operator[](const char (&identifier)[5]) const {
    return (*this)[ItemIdOf(identifier)];
  }
  // As the user.
  void DragTo(int32_t left, int32_t top);

  const std::string name;
  const int32_t style;
  WDGClient<WDGDialog> client;
  DialogAnalyticsProc analytics = nullptr;

  std::u16string title;
  std::optional<standin::NativeWindow> window;
  bool onToolkit = true;
  UITObjectRec root;
  std::vector<std::unique_ptr<WDGItemRec>> items;
  bool needsRedraw = false;
  bool autoLayout = true;

  WDGItem notifiedItem = nullptr;
  bool runningModally = false;
  std::optional<ItemId> closedBy;
};

namespace standin {

struct Dialogs : Facility<Dialogs> {
  void End(WDGDialog dialog);
  // Ends a modeless dialog that the user has closed. It may have ended already.
  void EndIfClosed(WDGDialog dialog);

  // Acts on each modal dialog. One that is still open afterwards has its window closed.
  std::function<void(WDGDialogRec&)> user;
  // Whether the destroy procedures of the items come before the dialog's.
  bool itemsEndFirst = false;

  Loans<WDGDialogRec> loans;
};

extern const DialogOps kDialogOps;

}  // namespace standin

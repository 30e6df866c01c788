// Dialogs and their items, as the dialog manager (the WDG) builds them from layout resources.
#pragma once

#include "platform/morvane/page_view.h"
#include "platform/morvane/types.h"

using WDGDialog = struct WDGDialogRec*;
using WDGItem = struct WDGItemRec*;

// A small number, or the four characters of an identifier with the first in the high byte.
using ItemId = int32_t;
inline constexpr ItemId kOkItemId = 1;
inline constexpr ItemId kCancelItemId = 2;
inline constexpr ItemId kHelpItemId = 4;

constexpr ItemId ItemIdOf(const char (&identifier)[5]) {
  return identifier[0] << 24 | identifier[1] << 16 | identifier[2] << 8 | identifier[3];
}

inline constexpr char kUserChangedNotifier[] = "WDG User Changed Notifier";
inline constexpr char kWindowMovedNotifier[] = "WDG Window Moved By Drag";
inline constexpr char kBoundsChangedNotifier[] = "WDG Bounds Changed Notifier";

inline constexpr char kButtonType[] = "WDG Text Push Button Type";
inline constexpr char kCheckBoxType[] = "WDG Text Check Box Type";
inline constexpr char kRadioButtonType[] = "WDG Text Radio Button Type";
inline constexpr char kStaticTextType[] = "WDG Text Static Type";
inline constexpr char kEditTextType[] = "WDG Text Edit Type";
inline constexpr char kPopupType[] = "WDG Popup List Type";
inline constexpr char kScrollingPopupType[] = "WDG Scrolling Popup List Type";
inline constexpr char kEditPopupType[] = "WDG Text Edit Popup Type";
inline constexpr char kScrollingEditPopupType[] = "WDG Text Edit Scrolling Popup Type";
inline constexpr char kListBoxType[] = "WDG List Box Type";
inline constexpr char kHierarchyListType[] = "WDG Hierarchy List Box Type";
inline constexpr char kListViewType[] = "WDG Multi Column List View Type";
inline constexpr char kItemGroupType[] = "WDG Item Group Type";  // Arranges items, and is unseen.
inline constexpr char kClusterType[] = "WDG Cluster Type";       // A frame around items.

// The callbacks of a dialog or an item, which must let nothing escape. An init procedure answers 0,
// or a code that makes the host end the object again.
template <typename Object>
using WDGInitProc = uint32_t (*)(Object object);
template <typename Object>
using WDGNotifyProc = void (*)(Object object, const char* notifier);
template <typename Object>
using WDGDestroyProc = void (*)(Object object);

using DialogAnalyticsProc = void (*)(const char* action, const char* dialogName,
                                     const char* itemName);

inline constexpr uint32_t kDialogStartsVisible = 1;

struct DialogRequest {
  HostModule module;
  const char* name;
  int32_t layoutId;  // Of an "EVEF" resource in the module.
  int32_t style;
  WDGInitProc<WDGDialog> init;
  void* userData;
  uint32_t options;
  HostWindow parent;
};

// A modal run answers the id of the button that closed the dialog, or kCancelItemId when the user
// closed its window.
struct DialogOps {
  // Null when the init procedure fails. The caller destroys the dialog, unless the user closes it
  // outside of a modal run.
  WDGDialog (*Create)(const DialogRequest* request);
  ItemId (*RunModal)(WDGDialog dialog);
  // Creates, runs and destroys a dialog; 0 when the init procedure fails. No flags are defined.
  ItemId (*RunModalFromLayout)(const DialogRequest* request, uint32_t flags);
  // Calls the destroy procedures of the dialog and of its items, in no promised order. Does nothing
  // for a dialog that is ending already. [never raises]
  void (*Destroy)(WDGDialog dialog);

  // Any of the values may be null. [never raises]
  void* (*GetUserData)(WDGDialog dialog);
  void (*SetUserData)(WDGDialog dialog, void* userData);
  void (*SetProcs)(WDGDialog dialog, WDGNotifyProc<WDGDialog> notify,
                   WDGDestroyProc<WDGDialog> destroy);
  void (*SetAnalyticsProc)(WDGDialog dialog, DialogAnalyticsProc proc);

  // Closes the dialog when the notification is the press of a closing button.
  void (*DefaultNotify)(WDGDialog dialog, const char* notifier);
  // The item that the notification in progress concerns; null when it is the dialog itself.
  WDGItem (*GetNotifiedItem)(WDGDialog dialog);

  int32_t (*GetStyle)(WDGDialog dialog);
  HostWindow (*GetWindow)(WDGDialog dialog);
  QSBool (*IsVisible)(WDGDialog dialog);
  void (*Show)(WDGDialog dialog, QSBool show);
  // In screen coordinates.
  void (*GetBounds)(WDGDialog dialog, DeviceRect* bounds);
  void (*SetBounds)(WDGDialog dialog, const DeviceRect* bounds);
  void (*Move)(WDGDialog dialog, int32_t left, int32_t top);
  void (*Invalidate)(WDGDialog dialog);
  // While it is on, which it is at first, the host may put items back where the layout has them.
  void (*SetAutoLayout)(WDGDialog dialog, QSBool on);

  // All three answer null for none.
  WDGItem (*FindItem)(WDGDialog dialog, ItemId id);
  WDGItem (*GetFirstItem)(WDGDialog dialog);
  WDGItem (*GetNextItem)(WDGDialog dialog, WDGItem item);
};

// The style of a list that can have more than one entry selected.
inline constexpr uint32_t kMultipleSelection = 1;

struct DialogItemOps {
  // Null when the init procedure fails. The options become the item's style.
  WDGItem (*Create)(WDGDialog dialog, const char* type, const DeviceRect* bounds, uint32_t options,
                    WDGInitProc<WDGItem> init, void* userData);
  // Calls the destroy procedure. Does nothing for an item that is ending already. [never raises]
  void (*Destroy)(WDGItem item);

  // Any of the values may be null. [never raises]
  void* (*GetUserData)(WDGItem item);
  void (*SetUserData)(WDGItem item, void* userData);
  void (*SetProcs)(WDGItem item, WDGNotifyProc<WDGItem> notify, WDGDestroyProc<WDGItem> destroy);

  // Passes the notification on to the dialog.
  void (*DefaultNotify)(WDGItem item, const char* notifier);

  WDGDialog (*GetDialog)(WDGItem item);
  ItemId (*GetId)(WDGItem item);
  // The name lives as long as the item.
  const char* (*GetType)(WDGItem item);
  uint32_t (*GetStyle)(WDGItem item);
  QSBool (*IsChecked)(WDGItem item);
  void (*SetEnabled)(WDGItem item, QSBool enabled);
  void (*SetVisible)(WDGItem item, QSBool visible);
  // In the dialog's coordinates.
  void (*GetBounds)(WDGItem item, DeviceRect* bounds);
  void (*SetBounds)(WDGItem item, const DeviceRect* bounds);
};

// One text of an item or an entry. Lengths count UTF-16 units.
template <typename Object>
struct DialogTextOps {
  uint32_t (*GetLength)(Object object);
  // Cut to fit, and terminated.
  void (*Get)(Object object, char16_t* buffer, uint32_t capacity);
  void (*Set)(Object object, const char16_t* text);
};

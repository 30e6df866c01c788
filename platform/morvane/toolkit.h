// The UI toolkit (the UIT) behind the dialog manager: a tree of objects for each dialog.
#pragma once

#include "platform/morvane/dialog.h"
#include "platform/morvane/dialog_lists.h"

using UITObject = struct UITObjectRec*;
using UITVisual = struct UITVisualRec*;

// Identifiers are handed out at run time, and hold for the life of the process.
using UITId = uint64_t;

struct UITPropertyKey {
  UITId owner;  // The interface that has the property.
  UITId property;
};
static_assert(sizeof(UITPropertyKey) == 16);

// Objects live as long as their items. Every getter of an object answers null for none.
struct ToolkitOps {
  UITId (*GetVisualInterfaceId)();
  void (*GetBoundsKey)(UITPropertyKey* key);

  // Not every dialog is built on the toolkit, and the top of a tree is no item.
  UITObject (*FromItem)(WDGItem item);
  WDGItem (*GetItem)(UITObject object);
  UITVisual (*GetVisual)(UITObject object, UITId interfaceId);
  // Of a list box or a hierarchy list.
  WDGList (*GetList)(UITObject object);
  WDGList (*GetPopupList)(UITObject object);
  WDGListView (*GetListView)(UITObject object);

  UITObject (*GetParent)(UITObject object);
  // Whether the object can hold others.
  QSBool (*HasContainer)(UITObject object);
  int32_t (*CountChildren)(UITObject object);
  UITObject (*GetChild)(UITObject object, int32_t index);

  // Bounds are in the dialog's coordinates. An object that moves takes its children along.
  void (*GetRectProperty)(UITVisual visual, UITId property, DeviceRect* value);
  void (*SetRectProperty)(UITVisual visual, UITId property, const DeviceRect* value);

  // The height of the text when it is wrapped to `width`, in the font of the object or, for null,
  // in the dialog font.
  int32_t (*MeasureText)(UITObject object, const char16_t* text, int32_t width);
};

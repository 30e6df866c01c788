// The lists of dialog items. A list, and all in it, lives as long as its item.
#pragma once

#include "platform/morvane/dialog.h"
#include "platform/morvane/icon.h"

using WDGList = struct WDGListRec*;
using WDGEntry = struct WDGEntryRec*;
using WDGPictureList = struct WDGPictureListRec*;
using WDGListView = struct WDGListViewRec*;

struct ListOps {
  // The list of a list box or a popup, or the top level of a hierarchy list; otherwise null.
  WDGList (*FromItem)(WDGItem item);
  // The list of a popup's submenu; otherwise null.
  WDGList (*GetSubList)(WDGItem item);
  WDGItem (*GetItem)(WDGList list);

  int32_t (*Count)(WDGList list);
  // Null for an index outside the list.
  WDGEntry (*GetEntry)(WDGList list, int32_t index);
  WDGEntry (*Insert)(WDGList list, int32_t index);
  void (*Remove)(WDGList list, int32_t index);

  // The active entry of a popup is its selected one; null for none.
  WDGEntry (*GetActive)(WDGList list);
  void (*Activate)(WDGEntry entry);
};

inline constexpr uint32_t kEntrySeparator = 1;

struct EntryOps {
  WDGList (*GetList)(WDGEntry entry);
  // The level below an entry of a hierarchy list; otherwise null.
  WDGList (*GetChildren)(WDGEntry entry);
  int32_t (*GetId)(WDGEntry entry);
  void (*SetId)(WDGEntry entry, int32_t id);
  void (*SetAttributes)(WDGEntry entry, uint32_t attributes);
  QSBool (*IsSelected)(WDGEntry entry);
  // Leaves the other entries as they are, whatever the list's style.
  void (*SetSelected)(WDGEntry entry, QSBool selected);
};

// The pictures that the entries of one item show, all in the same size.
struct PictureOps {
  // Null until one has been created.
  WDGPictureList (*GetList)(WDGItem item);
  // `capacity` is a hint: the list grows as needed.
  WDGPictureList (*CreateList)(WDGItem item, int32_t capacity, int32_t width, int32_t height);
  // Answers the picture's index.
  int32_t (*Add)(WDGPictureList list, IconBundle icon);
  void (*Assign)(WDGEntry entry, int32_t index);
};

struct ColumnWidths {
  int32_t initial, largest, smallest;
};

inline constexpr int32_t kColumnAlignLeft = 1;

struct ListViewOps {
  // `tag` is the caller's own.
  void (*AddColumn)(WDGListView view, uint32_t index, const char16_t* title, uint32_t tag,
                    const ColumnWidths* widths, int32_t alignment, uint32_t* columnId);
  // Inserts the row at `index`, or at the end when that lies beyond, and tells where it went.
  void (*AddRow)(WDGListView view, uint32_t* index);
  // False when there is no such cell.
  QSBool (*SetCell)(WDGListView view, uint32_t columnId, uint32_t row, const char16_t* text);
};

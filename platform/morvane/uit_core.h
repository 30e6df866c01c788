// The "UITCORE" table: the host's dialog manager. A host need not have one.
#pragma once

#include "platform/morvane/dialog.h"
#include "platform/morvane/dialog_lists.h"
#include "platform/morvane/toolkit.h"
#include "platform/morvane/types.h"

// The module in which the dialog manager looks for strings and layouts. [never raises]
struct ResourceContextOps {
  HostModule (*Get)();
  void (*Set)(HostModule module);
};

struct UITCoreTable {
  ResourceContextOps resourceContext;
  DialogOps dialogs;
  DialogItemOps items;
  DialogTextOps<WDGItem> itemText;
  // What the user has typed or chosen. For an item without a field this is its own text.
  DialogTextOps<WDGItem> fieldText;
  ListOps lists;
  EntryOps entries;
  DialogTextOps<WDGEntry> entryText;
  DialogTextOps<WDGEntry> hierarchyEntryText;
  PictureOps pictures;
  ListViewOps listViews;
  ToolkitOps toolkit;
};

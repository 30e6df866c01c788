/*
 * Declares the tables that give access to lists, entries, their text, pictures and list views.
 */
#pragma once

#include "platform/morvane/dialog_lists.h"

namespace standin {

extern const ListOps kListOps;
extern const EntryOps kEntryOps;
extern const DialogTextOps<WDGEntry> kEntryTextOps;
extern const DialogTextOps<WDGEntry> kHierarchyEntryTextOps;
extern const PictureOps kPictureOps;
extern const ListViewOps kListViewOps;

}  // namespace standin

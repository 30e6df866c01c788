// Icons beside list entries. A null entry, or a name that no icon has, changes nothing.
#pragma once

#include "platform/morvane/dialog_lists.h"

namespace veltr {

// Logical pixels as device pixels of the main display, truncated.
int32_t ScaleForDisplay(int32_t length);

// For popups and list boxes. The second wants a name that is not null.
void SetListIconByName(WDGEntry entry, const char* iconName);
void SetEntryIcon(WDGEntry entry, const char* iconName);

void SetHierarchyEntryIcon(WDGEntry entry, const char* iconName);

}  // namespace veltr

// The entries of list boxes, popups and hierarchy lists. An item that is null or has no list is
// left alone, and has no entries.
#pragma once

#include <cstdint>

#include "platform/morvane/dialog_lists.h"
#include "resources/string_ids.h"

namespace veltr {

enum class ListKind { kNone = 0, kPopup = 1, kListBox = 2, kTextEditPopup = 3 };

// An item of any type that is not a list box or a text-edit popup counts as a popup.
ListKind ItemListKind(WDGItem item);

// Each of these answers the new entry. A null text is an empty one.
WDGEntry AppendEntry(WDGItem item, QSText text, bool select, int32_t id);
WDGEntry AppendEntryUTF16(WDGItem item, const char16_t* text, bool select, int32_t id);
WDGEntry AppendEntryFromStringId(WDGItem item, StringId text, bool select, int32_t id);
WDGEntry AppendHierarchyEntry(WDGItem item, QSText text, bool select, int32_t value);
WDGEntry AppendMarkedEntry(WDGItem item);
// Before the first entry with a greater text; for a null text, before all.
WDGEntry InsertEntrySorted(WDGItem item, QSText text, bool select, int32_t id);
WDGEntry InsertEntrySortedUTF16(WDGItem item, const char16_t* text, bool select, int32_t id);
WDGEntry InsertEntrySortedFromStringId(WDGItem item, StringId text, bool select, int32_t id);

// Selecting takes the selection from the others, unless the list allows several.
void SelectEntry(WDGEntry entry, bool select);
void SelectHierarchyEntry(WDGEntry entry, bool select);
void SelectAllEntries(WDGItem item, bool select);
// Nothing changes when there is no such entry.
void SelectEntryByIndex(WDGItem item, int32_t index);
void SelectEntryByText(WDGItem item, QSText text);

inline constexpr int32_t kNoEntryId = -1;

// The first of several, and null for none.
WDGEntry GetSelectedEntry(WDGItem item);
int32_t GetSelectedEntryId(WDGItem item);
// A text-edit popup without a selection gives what was typed.
void GetSelectedEntryText(WDGItem item, QSText text);

void RemoveAllEntries(WDGItem item);

}  // namespace veltr

// The texts of dialog items and list entries. A null item or entry has an empty text, and takes
// none.
#pragma once

#include <cstdint>

#include "host/handles.h"
#include "host/heap.h"
#include "platform/morvane/dialog_lists.h"
#include "resources/string_ids.h"

namespace veltr {

// A host error while the text is being copied leaves `text` empty.
void GetItemText(WDGItem item, QSText text);
void GetEntryText(WDGEntry entry, QSText text);
void GetTextFieldText(WDGItem item, QSText text);
void GetHierarchyEntryText(WDGEntry entry, QSText text);

UniqueText NewItemText(WDGItem item);
UniqueText NewEntryText(WDGEntry entry);
UniqueText NewTextFieldText(WDGItem item);
UniqueText NewHierarchyEntryText(WDGEntry entry);

// A null text is an empty one.
void SetItemText(WDGItem item, QSText text);
void SetEntryText(WDGEntry entry, QSText text);
void SetTextFieldText(WDGItem item, QSText text);
void SetHierarchyEntryText(WDGEntry entry, QSText text);

void SetItemTextFromStringId(WDGItem item, StringId id);
void SetTextFieldTextFromStringId(WDGItem item, StringId id);

// A localized string by way of the interface encoding, cut to fit a buffer of that size.
UniqueText TextFromStringId(StringId id, uint16_t bufferSize);

// As the dialog manager wants a text: terminated, and with its line ends normalized. Null for null.
HeapPtr<char16_t> HostTextToUTF16(QSText text);

// These two write at `position` and advance it. They leave room for a terminator, and write none.
void AppendUTF16(const char16_t* source, char16_t* buffer, uint32_t& position, uint32_t capacity);
// The field texts as "first second; ", without whatever belongs to an empty one.
void JoinItemTexts(WDGItem first, WDGItem second, char16_t* buffer, uint32_t& position,
                   uint32_t capacity);

}  // namespace veltr

// Filling a multi-column list view.
#pragma once

#include <cstdint>

#include "dialogs/uit_items.h"

namespace veltr {

// The widths are in logical pixels. Answers the column's id.
uint32_t AddListViewColumn(const CUITMultiColumnListView& view, uint32_t index,
                           const char16_t* title, uint32_t tag, const ColumnWidths& widths,
                           int32_t alignment);

// False for a null text, and when there is no such cell.
bool SetListViewCell(const CUITMultiColumnListView& view, uint32_t columnId, uint32_t row,
                     QSText text);

// ASCII as UTF-16, in a buffer that the next call overwrites. Empty for a null text, and for one of
// 1024 bytes or more.
const char16_t* ToWide(const char* text);

}  // namespace veltr

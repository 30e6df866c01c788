#include "win/src/list_view.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "dialogs/entry_icons.h"
#include "dialogs/environment.h"
#include "dialogs/item_texts.h"

namespace veltr {

uint32_t AddListViewColumn(const CUITMultiColumnListView& view, uint32_t index,
                           const char16_t* title, uint32_t tag, const ColumnWidths& widths,
                           int32_t alignment) {
  const ColumnWidths scaled = {ScaleForDisplay(widths.initial), ScaleForDisplay(widths.largest),
                               ScaleForDisplay(widths.smallest)};
  uint32_t columnId = 0;
  Wdg().listViews.AddColumn(view.List(), index, title, tag, &scaled, alignment, &columnId);
  return columnId;
}

bool SetListViewCell(const CUITMultiColumnListView& view, uint32_t columnId, uint32_t row,
                     QSText text) {
  const HeapPtr<char16_t> units = HostTextToUTF16(text);
  return units && Wdg().listViews.SetCell(view.List(), columnId, row, units.get());
}

const char16_t* ToWide(const char* text) {
  static char16_t buffer[1024];
  std::string_view bytes = text ? text : "";
  if (bytes.size() >= std::size(buffer)) bytes = {};
  *std::transform(bytes.begin(), bytes.end(), buffer, [](unsigned char byte) { return byte; }) = 0;
  return buffer;
}

}  // namespace veltr

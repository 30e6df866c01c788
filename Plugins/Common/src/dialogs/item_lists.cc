#include "dialogs/item_lists.h"

#include <string_view>

#include "dialogs/environment.h"
#include "dialogs/item_texts.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

constexpr uint16_t kEntryStringSize = 512;

WDGList ListOf(WDGItem item) { return item ? Wdg().lists.FromItem(item) : nullptr; }
int32_t CountOf(WDGList list) { return list ? Wdg().lists.Count(list) : 0; }
WDGEntry EntryAt(WDGList list, int32_t index) {
  return list ? Wdg().lists.GetEntry(list, index) : nullptr;
}

// The index of the first entry that `matches`, or else the number of entries.
template <typename Predicate>
int32_t FindIndex(WDGList list, Predicate matches) {
  const int32_t count = CountOf(list);
  int32_t index = 0;
  while (index < count && !matches(EntryAt(list, index))) ++index;
  return index;
}

int32_t CompareEntryText(WDGEntry entry, QSText text) {
  return gQSExtraHFT->texts.Compare(NewEntryText(entry).get(), text);
}

UniqueText TextFromUtf16(const char16_t* units) {
  if (!units) return nullptr;
  return UniqueText(gQSExtraHFT->texts.FromUnicode(units, UnicodeForm::kUtf16HostOrder));
}

// Null without a list.
WDGEntry InsertBlank(WDGList list, int32_t index, int32_t id) {
  if (!list) return nullptr;
  WDGEntry entry = Wdg().lists.Insert(list, index);
  Wdg().entries.SetId(entry, id);
  return entry;
}

WDGEntry AppendBlank(WDGItem item, int32_t id) {
  WDGList list = ListOf(item);
  return InsertBlank(list, CountOf(list), id);
}

WDGEntry Fill(WDGEntry entry, QSText text, bool select) {
  SetEntryText(entry, text);
  if (select) SelectEntry(entry, true);
  return entry;
}

void DeselectAll(WDGList list, bool allLevels) {
  for (int32_t index = 0, count = CountOf(list); index < count; ++index) {
    WDGEntry entry = EntryAt(list, index);
    if (Wdg().entries.IsSelected(entry)) Wdg().entries.SetSelected(entry, false);
    if (allLevels) DeselectAll(Wdg().entries.GetChildren(entry), allLevels);
  }
}

void Select(WDGEntry entry, bool select, bool allLevels) {
  if (!entry) return;
  if (select) {
    WDGList list = Wdg().entries.GetList(entry);
    WDGItem item = Wdg().lists.GetItem(list);
    if (!(Wdg().items.GetStyle(item) & kMultipleSelection)) {
      DeselectAll(allLevels ? ListOf(item) : list, allLevels);
    }
  }
  Wdg().entries.SetSelected(entry, select);
}

void Clear(WDGList list) {
  for (int32_t left = CountOf(list); left > 0; --left) Wdg().lists.Remove(list, 0);
}

}  // namespace

ListKind ItemListKind(WDGItem item) {
  if (!item) return ListKind::kNone;
  const std::string_view type = Wdg().items.GetType(item);
  if (type == kListBoxType) return ListKind::kListBox;
  if (type == kEditPopupType || type == kScrollingEditPopupType) return ListKind::kTextEditPopup;
  return ListKind::kPopup;
}

WDGEntry AppendEntry(WDGItem item, QSText text, bool select, int32_t id) {
  return Fill(AppendBlank(item, id), text, select);
}

WDGEntry AppendEntryUTF16(WDGItem item, const char16_t* text, bool select, int32_t id) {
  WDGEntry entry = AppendBlank(item, id);
  if (entry && text) Wdg().entryText.Set(entry, text);
  if (select) SelectEntry(entry, true);
  return entry;
}

WDGEntry AppendEntryFromStringId(WDGItem item, StringId text, bool select, int32_t id) {
  return AppendEntry(item, TextFromStringId(text, kEntryStringSize).get(), select, id);
}

WDGEntry AppendHierarchyEntry(WDGItem item, QSText text, bool select, int32_t value) {
  WDGEntry entry = AppendBlank(item, value);
  SetHierarchyEntryText(entry, text);
  if (select) SelectHierarchyEntry(entry, true);
  return entry;
}

WDGEntry AppendMarkedEntry(WDGItem item) {
  WDGEntry entry = AppendBlank(item, 0);
  if (entry) Wdg().entries.SetAttributes(entry, kEntrySeparator);
  return entry;
}

WDGEntry InsertEntrySorted(WDGItem item, QSText text, bool select, int32_t id) {
  WDGList list = ListOf(item);
  const int32_t index = FindIndex(
      list, [text](WDGEntry entry) { return !text || CompareEntryText(entry, text) > 0; });
  return Fill(InsertBlank(list, index, id), text, select);
}

WDGEntry InsertEntrySortedUTF16(WDGItem item, const char16_t* text, bool select, int32_t id) {
  return InsertEntrySorted(item, TextFromUtf16(text).get(), select, id);
}

WDGEntry InsertEntrySortedFromStringId(WDGItem item, StringId text, bool select, int32_t id) {
  return InsertEntrySorted(item, TextFromStringId(text, kEntryStringSize).get(), select, id);
}

void SelectEntry(WDGEntry entry, bool select) { Select(entry, select, /*allLevels=*/false); }
void SelectHierarchyEntry(WDGEntry entry, bool select) {
  Select(entry, select, /*allLevels=*/true);
}

void SelectAllEntries(WDGItem item, bool select) {
  WDGList list = ListOf(item);
  for (int32_t index = 0, count = CountOf(list); index < count; ++index) {
    Wdg().entries.SetSelected(EntryAt(list, index), select);
  }
}

void SelectEntryByIndex(WDGItem item, int32_t index) {
  WDGEntry entry = EntryAt(ListOf(item), index);
  if (!entry) return;
  if (ItemListKind(item) == ListKind::kListBox) {
    SelectEntry(entry, true);
  } else {
    Wdg().lists.Activate(entry);
  }
}

void SelectEntryByText(WDGItem item, QSText text) {
  if (!text) return;
  const auto isEqual = [text](WDGEntry entry) { return CompareEntryText(entry, text) == 0; };
  SelectEntryByIndex(item, FindIndex(ListOf(item), isEqual));
}

WDGEntry GetSelectedEntry(WDGItem item) {
  WDGList list = ListOf(item);
  if (!list) return nullptr;
  if (ItemListKind(item) != ListKind::kListBox) return Wdg().lists.GetActive(list);
  return EntryAt(list, FindIndex(list, Wdg().entries.IsSelected));
}

int32_t GetSelectedEntryId(WDGItem item) {
  WDGEntry entry = GetSelectedEntry(item);
  return entry ? Wdg().entries.GetId(entry) : kNoEntryId;
}

void GetSelectedEntryText(WDGItem item, QSText text) {
  WDGEntry entry = GetSelectedEntry(item);
  if (!entry && ItemListKind(item) == ListKind::kTextEditPopup) {
    GetTextFieldText(item, text);
  } else {
    GetEntryText(entry, text);
  }
}

void RemoveAllEntries(WDGItem item) {
  if (!item) return;
  Clear(ListOf(item));
  Clear(Wdg().lists.GetSubList(item));
}

}  // namespace veltr

/*
 * Serves a dialog's lists, entries, pictures and multi-column views through tables of procedures
 * that work on the host's own records. A list handle points straight into its item or, for
 * children, into its parent entry, so it lasts no longer than that owner. Some bad arguments raise
 * HostError, while plain lookups answer null or false. Entry text has two tables made from one
 * template, one for hierarchy lists and one for the rest.
 */
#include "standins/host/dialogs/lists.h"

#include <algorithm>

#include "standins/host/dialogs/handles.h"
#include "standins/host/dialogs/item.h"

namespace standin {
namespace {

// Column ids are unlike column indexes, so that taking one for the other shows.
constexpr uint32_t kFirstColumnId = 100;

// An entry knows only its list, so the kind is read from the item that the list belongs to. Nested
// entries take the same path, which needs a list of children to name its item too.
bool IsInHierarchy(WDGEntry entry) { return Require(entry).list->item->type == kHierarchyListType; }

namespace lists {

constexpr char kName[] = "lists";

WDGList FromItem(WDGItem item) {
  return Require(item).IsPopup() || item->IsListBox() ? &item->list : nullptr;
}

WDGList GetSubList(WDGItem item) { return Require(item).IsPopup() ? &item->subList : nullptr; }
WDGItem GetItem(WDGList list) { return Require(list).item; }
int32_t Count(WDGList list) { return static_cast<int32_t>(Require(list).entries.size()); }

// An index outside the list gives null rather than an error. Remove relies on this: it passes the
// result through Require before it erases anything.
WDGEntry GetEntry(WDGList list, int32_t index) {
  return index >= 0 && index < Count(list) ? list->entries[index].get() : nullptr;
}

// An index equal to the count appends. With 3 entries, 0 to 3 are accepted, while -1 and 4 throw.
WDGEntry Insert(WDGList list, int32_t index) {
  if (index < 0 || index > Count(list)) throw HostError(kHostErrBadParameter);
  // Comes before the insertion, so that the list is unchanged if this throws.
  Gate::Get().Allocate();
  return &list->Insert(index);
}

void Remove(WDGList list, int32_t index) {
  Require(GetEntry(list, index));
  list->entries.erase(list->entries.begin() + index);
}

WDGEntry GetActive(WDGList list) { return Require(list).FirstSelected(); }
void Activate(WDGEntry entry) { Require(entry).Activate(); }

}  // namespace lists

namespace entries {

constexpr char kName[] = "entries";

WDGList GetList(WDGEntry entry) { return Require(entry).list; }
WDGList GetChildren(WDGEntry entry) { return IsInHierarchy(entry) ? &entry->children : nullptr; }
int32_t GetId(WDGEntry entry) { return Require(entry).id; }
void SetId(WDGEntry entry, int32_t id) { Require(entry).id = id; }
void SetAttributes(WDGEntry entry, uint32_t attributes) { Require(entry).attributes = attributes; }
QSBool IsSelected(WDGEntry entry) { return Require(entry).selected; }
void SetSelected(WDGEntry entry, QSBool selected) { Require(entry).selected = selected; }

}  // namespace entries

// The entries of hierarchy lists have a group of their own, and neither group takes the other's.
template <bool InHierarchy>
struct EntryText {
  static constexpr char kName[] = "entryText";

  // Length, reading and writing all pass through here, so an entry of the wrong group is refused
  // before its text is touched.
  static std::u16string& Of(WDGEntry entry) {
    if (IsInHierarchy(entry) != InHierarchy) throw HostError(kHostErrWrongType);
    return entry->text;
  }

  static uint32_t GetLength(WDGEntry entry) { return LengthOf(Of(entry)); }
  static void Get(WDGEntry entry, char16_t* out, uint32_t size) { CopyOut(Of(entry), out, size); }
  static void Set(WDGEntry entry, const char16_t* text) { Of(entry) = text; }
};

template <typename Group>
constexpr DialogTextOps<WDGEntry> kTextOpsOf = {ENTRY(Group, GetLength), ENTRY(Group, Get),
                                                ENTRY(Group, Set)};

namespace pictures {

constexpr char kName[] = "pictures";

WDGPictureList GetList(WDGItem item) { return Require(item).pictures ? &*item->pictures : nullptr; }

WDGPictureList CreateList(WDGItem item, int32_t /*capacity*/, int32_t width, int32_t height) {
  // A second list would replace the first in place, under handles already given out.
  if (GetList(item)) throw HostError(kHostErrBadParameter);
  return &item->pictures.emplace(WDGPictureListRec{{width, height}, {}});
}

// Pictures are only appended, so the returned index stays right: the first is 0, the next 1.
int32_t Add(WDGPictureList list, IconBundle icon) {
  Require(list).icons.push_back(icon);
  return static_cast<int32_t>(list->icons.size()) - 1;
}

void Assign(WDGEntry entry, int32_t index) { Require(entry).picture = index; }

}  // namespace pictures

namespace list_views {

constexpr char kName[] = "listViews";

// An id comes from the number of columns so far, not from the position. Two columns both added at
// index 0 get ids 100 and 101, and the one with id 101 then stands first.
void AddColumn(WDGListView view, uint32_t index, const char16_t* title, uint32_t /*tag*/,
               const ColumnWidths* widths, int32_t /*alignment*/, uint32_t* columnId) {
  auto& columns = Require(view).columns;
  if (index > columns.size()) throw HostError(kHostErrBadParameter);
  *columnId = kFirstColumnId + static_cast<uint32_t>(columns.size());
  columns.insert(columns.begin() + index, {*columnId, title, *widths});
  // Each existing row gets an empty cell at the same place, which keeps cells and columns in step
  // for SetCell.
  for (auto& row : view->rows) row.emplace(row.begin() + index);
}

// The index goes both ways: one past the end is cut down to the row count, and the caller gets
// back where the row really went.
void AddRow(WDGListView view, uint32_t* index) {
  auto& rows = Require(view).rows;
  Gate::Get().Allocate();
  *index = std::min(*index, static_cast<uint32_t>(rows.size()));
  rows.emplace(rows.begin() + *index, view->columns.size());
}

QSBool SetCell(WDGListView view, uint32_t columnId, uint32_t row, const char16_t* text) {
  if (row >= Require(view).rows.size()) return false;
  // The position of the column with this id is also the position of its cell in the row. An
  // unknown id or row changes nothing and gives false.
  for (size_t column = 0; column < view->columns.size(); ++column) {
    if (view->columns[column].id != columnId) continue;
    view->rows[row][column] = text;
    return true;
  }
  return false;
}

}  // namespace list_views
}  // namespace

// The tables are filled by position, so the order here must follow the members of ListOps.
constinit const ListOps kListOps = {
    ENTRY(lists, FromItem), ENTRY(lists, GetSubList), ENTRY(lists, GetItem),
    ENTRY(lists, Count),    ENTRY(lists, GetEntry),   ENTRY(lists, Insert),
    ENTRY(lists, Remove),   ENTRY(lists, GetActive),  ENTRY(lists, Activate),
};

constinit const EntryOps kEntryOps = {
    ENTRY(entries, GetList),     ENTRY(entries, GetChildren),   ENTRY(entries, GetId),
    ENTRY(entries, SetId),       ENTRY(entries, SetAttributes), ENTRY(entries, IsSelected),
    ENTRY(entries, SetSelected),
};

constinit const DialogTextOps<WDGEntry> kEntryTextOps = kTextOpsOf<EntryText<false>>;
constinit const DialogTextOps<WDGEntry> kHierarchyEntryTextOps = kTextOpsOf<EntryText<true>>;

constinit const PictureOps kPictureOps = {ENTRY(pictures, GetList), ENTRY(pictures, CreateList),
                                          ENTRY(pictures, Add), ENTRY(pictures, Assign)};

constinit const ListViewOps kListViewOps = {ENTRY(list_views, AddColumn), ENTRY(list_views, AddRow),
                                            ENTRY(list_views, SetCell)};

}  // namespace standin

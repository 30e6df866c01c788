// A dialog item with all that it holds. Nothing is painted; a test reads the fields.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morvane/toolkit.h"

struct WDGListRec {
  explicit WDGListRec(WDGItem owner) : item(owner) {}

  WDGEntryRec& Insert(size_t index);
  WDGEntryRec& Append() { return Insert(entries.size()); }
  // Null for none.
  WDGEntry FirstSelected() const;

  WDGItem item;
  std::vector<std::unique_ptr<WDGEntryRec>> entries;
};

struct WDGEntryRec {
  explicit WDGEntryRec(WDGListRec& owner) : list(&owner), children(owner.item) {}

  // Makes it the only selected entry of its list, and shows it in the item's field.
  void Activate();

  WDGList list;
  WDGListRec children;
  std::u16string text;
  int32_t id = 0;
  uint32_t attributes = 0;
  bool selected = false;
  std::optional<int32_t> picture;
};

struct WDGPictureListRec {
  IconSize size;
  std::vector<IconBundle> icons;
};

struct WDGListViewRec {
  struct Column {
    uint32_t id;
    std::u16string title;
    ColumnWidths widths;
  };

  std::vector<Column> columns;
  std::vector<std::vector<std::u16string>> rows;  // Each has a cell for every column.
};

struct UITVisualRec {
  DeviceRect bounds{};
};

struct UITObjectRec : UITVisualRec {
  WDGItem item = nullptr;  // Null at the top of the tree.
  UITObject parent = nullptr;
  std::vector<UITObject> children;
};

// What the host keeps of a plug-in for a dialog or an item.
template <typename Object>
struct WDGClient {
  void* userData = nullptr;
  WDGNotifyProc<Object> notify = nullptr;
  WDGDestroyProc<Object> destroy = nullptr;
  bool ending = false;
};

struct WDGItemRec : UITObjectRec {
  WDGItemRec(WDGDialog owner, std::string_view typeName);
  WDGItemRec(const WDGItemRec&) = delete;
  WDGItemRec& operator=(const WDGItemRec&) = delete;

  bool IsOneOf(std::initializer_list<std::string_view> types) const;
  bool IsPopup() const;
  bool IsListBox() const { return IsOneOf({kListBoxType, kHierarchyListType}); }
  bool IsContainer() const { return IsOneOf({kItemGroupType, kClusterType}); }
  bool IsEditable() const;

  // What the user typed, or the choice that a popup shows; any other item shows its own text.
  std::u16string FieldText() const;
  void SetFieldText(std::u16string value);

  // As the user, who can reach neither a disabled item nor a hidden one. Each may end a modeless
  // dialog, and this item with it.
  void Click();
  void Type(std::string_view utf8);
  void Choose(std::string_view entryText);

  const WDGDialog dialog;
  const std::string type;
  WDGClient<WDGItem> client;
  ItemId id = 0;
  uint32_t style = 0;
  std::string radioGroup;
  bool closesDialog = false;

  std::u16string text;
  std::u16string typed;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  WDGListRec list{this};
  WDGListRec subList{this};
  WDGListViewRec listView;
  std::optional<WDGPictureListRec> pictures;
};

namespace standin {

extern const DialogItemOps kDialogItemOps;
extern const DialogTextOps<WDGItem> kItemTextOps;
extern const DialogTextOps<WDGItem> kFieldTextOps;

}  // namespace standin

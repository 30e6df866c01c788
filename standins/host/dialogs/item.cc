/*
 * Holds dialog items and plays the user's part on them, next to the operations by which a plug-in
 * creates, reads and changes them. Click, Type and Choose check that the item can be reached,
 * update its state and then call TellOfUserChange. From there the news goes to the item's own
 * procedure, or through DefaultNotify up to the dialog, and a modeless dialog closed on the way is
 * ended. An item may therefore be gone when one of these three returns.
 */
#include "standins/host/dialogs/item.h"

#include <algorithm>

#include "standins/host/dialogs/dialog.h"
#include "standins/host/dialogs/handles.h"
#include "standins/host/values/charsets.h"

namespace standin {
namespace {

namespace items {

constexpr char kName[] = "items";

void Destroy(WDGItem item) { item->dialog->Remove(*item); }

WDGItem Create(WDGDialog dialog, const char* type, const DeviceRect* bounds, uint32_t options,
               WDGInitProc<WDGItem> init, void* userData) {
  Gate::Get().Allocate();
  WDGItemRec& item = Require(dialog).Add(type, dialog->root);
  item.bounds = *bounds;
  item.style = options;
  item.client.userData = userData;
  // The fields are set before init, which may read them. A result other than 0 removes the item
  // again and gives null.
  if (!init || CallPlugin(init, &item) == 0) return &item;
  Destroy(&item);
  return nullptr;
}

void* GetUserData(WDGItem item) { return item->client.userData; }
void SetUserData(WDGItem item, void* userData) { item->client.userData = userData; }

void SetProcs(WDGItem item, WDGNotifyProc<WDGItem> notify, WDGDestroyProc<WDGItem> destroy) {
  item->client.notify = notify;
  item->client.destroy = destroy;
}

void DefaultNotify(WDGItem item, const char* notifier) {
  Require(item).dialog->Notify(notifier, item);
}

WDGDialog GetDialog(WDGItem item) { return Require(item).dialog; }
ItemId GetId(WDGItem item) { return Require(item).id; }
const char* GetType(WDGItem item) { return Require(item).type.c_str(); }
uint32_t GetStyle(WDGItem item) { return Require(item).style; }
QSBool IsChecked(WDGItem item) { return Require(item).checked; }
void SetEnabled(WDGItem item, QSBool enabled) { Require(item).enabled = enabled; }
void SetVisible(WDGItem item, QSBool visible) { Require(item).visible = visible; }
void GetBounds(WDGItem item, DeviceRect* bounds) { *bounds = Require(item).bounds; }
void SetBounds(WDGItem item, const DeviceRect* bounds) { Require(item).bounds = *bounds; }

}  // namespace items

namespace item_text {

constexpr char kName[] = "itemText";

// The length leaves out the closing null, so the buffer needs one more: "Save" has length 4, and a
// size of 4 yields "Sav".
uint32_t GetLength(WDGItem item) { return LengthOf(Require(item).text); }
void Get(WDGItem item, char16_t* out, uint32_t size) { CopyOut(Require(item).text, out, size); }
void Set(WDGItem item, const char16_t* text) { Require(item).text = text; }

}  // namespace item_text

namespace field_text {

constexpr char kName[] = "fieldText";

uint32_t GetLength(WDGItem item) { return LengthOf(Require(item).FieldText()); }
void Get(WDGItem item, char16_t* out, uint32_t size) {
  CopyOut(Require(item).FieldText(), out, size);
}
void Set(WDGItem item, const char16_t* text) { Require(item).SetFieldText(text); }

}  // namespace field_text

void RequireReachable(const WDGItemRec& item) {
  if (!item.enabled || !item.visible) Misuse("the user cannot reach a disabled or hidden item");
}

// Null for none.
WDGEntry FindEntry(const WDGListRec& list, const std::u16string& text) {
  // Whole texts are compared, and the first of equal ones wins.
  for (const auto& entry : list.entries) {
    if (entry->text == text) return entry.get();
  }
  return nullptr;
}

void TellOfUserChange(WDGItemRec& item) {
  // Kept aside because the procedure may destroy the item. After the call the item must not be
  // touched, and EndIfClosed checks whether the dialog is still there.
  WDGDialog dialog = item.dialog;
  if (item.client.notify) {
    CallPlugin(item.client.notify, &item, kUserChangedNotifier);
  } else {
    items::DefaultNotify(&item, kUserChangedNotifier);
  }
  Dialogs::Get().EndIfClosed(dialog);
}

}  // namespace

constinit const DialogItemOps kDialogItemOps = {
    ENTRY(items, Create),
    ENTRY_NEVER_RAISES(items, Destroy),
    ENTRY_NEVER_RAISES(items, GetUserData),
    ENTRY_NEVER_RAISES(items, SetUserData),
    ENTRY_NEVER_RAISES(items, SetProcs),
    ENTRY(items, DefaultNotify),
    ENTRY(items, GetDialog),
    ENTRY(items, GetId),
    ENTRY(items, GetType),
    ENTRY(items, GetStyle),
    ENTRY(items, IsChecked),
    ENTRY(items, SetEnabled),
    ENTRY(items, SetVisible),
    ENTRY(items, GetBounds),
    ENTRY(items, SetBounds),
};

constinit const DialogTextOps<WDGItem> kItemTextOps = {
    ENTRY(item_text, GetLength), ENTRY(item_text, Get), ENTRY(item_text, Set)};

constinit const DialogTextOps<WDGItem> kFieldTextOps = {
    ENTRY(field_text, GetLength), ENTRY(field_text, Get), ENTRY(field_text, Set)};

}  // namespace standin

WDGEntryRec& WDGListRec::Insert(size_t index) {
  const auto position = entries.begin() + static_cast<ptrdiff_t>(index);
  return **entries.insert(position, std::make_unique<WDGEntryRec>(*this));
}

WDGEntry WDGListRec::FirstSelected() const {
  for (const auto& entry : entries) {
    if (entry->selected) return entry.get();
  }
  return nullptr;
}

void WDGEntryRec::Activate() {
  for (const auto& entry : list->entries) entry->selected = entry.get() == this;
  // The text goes into typed as well, which is what an editable popup reports as its field.
  list->item->typed = text;
}

WDGItemRec::WDGItemRec(WDGDialog owner, std::string_view typeName) : dialog(owner), type(typeName) {
  // The root of the tree holds null here, so this is how a walk over children gets from a node to
  // its item.
  item = this;
}

bool WDGItemRec::IsOneOf(std::initializer_list<std::string_view> types) const {
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool WDGItemRec::IsPopup() const {
  return IsOneOf({kPopupType, kScrollingPopupType, kEditPopupType, kScrollingEditPopupType});
}

bool WDGItemRec::IsEditable() const {
  return IsOneOf({kEditTextType, kEditPopupType, kScrollingEditPopupType});
}

std::u16string WDGItemRec::FieldText() const {
  // Comes first because the editable popups count as popups too, and their field is what was
  // typed, not the selection.
  if (IsEditable()) return typed;
  if (!IsPopup()) return text;
  WDGEntry active = list.FirstSelected();
  return active ? active->text : u"";
}

void WDGItemRec::SetFieldText(std::u16string value) {
  if (IsPopup()) {
    // A value that no entry has gives null and so clears the selection. Setting "C" in a list of
    // "A" and "B" then reads back as empty from a plain popup, but as "C" from an editable one.
    WDGEntry match = standin::FindEntry(list, value);
    for (const auto& entry : list.entries) entry->selected = entry.get() == match;
  }
  (IsEditable() || IsPopup() ? typed : text) = std::move(value);
}

void WDGItemRec::Click() {
  standin::RequireReachable(*this);
  if (type == kCheckBoxType) checked = !checked;
  if (type == kRadioButtonType) {
    // Radio buttons are grouped across the whole dialog, whatever containers they stand in. This
    // one is set and the others with its radioGroup are cleared before the notification goes out.
    for (const auto& other : dialog->items) {
      if (other->type == type && other->radioGroup == radioGroup)
        other->checked = other.get() == this;
    }
  }
  standin::TellOfUserChange(*this);
}

void WDGItemRec::Type(std::string_view utf8) {
  standin::RequireReachable(*this);
  if (!IsEditable()) standin::Misuse("the user cannot type into this item");
  // Replaces what was in the field and does not add to it.
  SetFieldText(standin::FromUtf8(utf8));
  standin::TellOfUserChange(*this);
}

void WDGItemRec::Choose(std::string_view entryText) {
  standin::RequireReachable(*this);
  WDGEntry entry = standin::FindEntry(list, standin::FromUtf8(entryText));
  if (!entry) standin::Misuse("the user cannot choose an entry that the list lacks");
  // Clears the other selections in the list, even where the style allows several.
  entry->Activate();
  standin::TellOfUserChange(*this);
}

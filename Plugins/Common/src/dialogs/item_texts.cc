#include "dialogs/item_texts.h"

#include <string>
#include <string_view>

#include "dialogs/environment.h"
#include "host/frame.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/qs_extra.h"
#include "resources/localized_strings.h"

namespace veltr {
namespace {

constexpr uint16_t kItemStringSize = 4096;
constexpr uint32_t kFirstFieldUnits = 256;
constexpr uint32_t kSecondFieldUnits = 512;

// One of the four kinds of text, by its group in the table.
template <typename Object>
struct TextFamily {
  void Get(Object object, QSText text) const {
    if (!text) return;
    gQSExtraHFT->texts.MakeEmpty(text);
    const uint32_t length = object ? (Wdg().*ops).GetLength(object) : 0;
    if (length == 0) return;
    TryHost([&] {
      const uint32_t capacity = length + 2;
      const HeapPtr<char16_t> units(
          static_cast<char16_t*>(HeapAllocZeroedOrRaise(capacity, sizeof(char16_t))));
      (Wdg().*ops).Get(object, units.get(), capacity);
      gQSExtraHFT->texts.SetSizedUnicode(text, units.get(), length * sizeof(char16_t),
                                         UnicodeForm::kUtf16HostOrder);
    });
  }

  UniqueText New(Object object) const {
    UniqueText text = NewText();
    Get(object, text.get());
    return text;
  }

  void Set(Object object, QSText text) const {
    if (!object) return;
    const HeapPtr<char16_t> units = HostTextToUTF16(text);
    (Wdg().*ops).Set(object, units ? units.get() : u"");
  }

  void SetFromStringId(Object object, StringId id) const {
    if (object) Set(object, TextFromStringId(id, kItemStringSize).get());
  }

  DialogTextOps<Object> UITCoreTable::*ops;
};

constexpr TextFamily<WDGItem> kItem = {&UITCoreTable::itemText};
constexpr TextFamily<WDGItem> kField = {&UITCoreTable::fieldText};
constexpr TextFamily<WDGEntry> kEntry = {&UITCoreTable::entryText};
constexpr TextFamily<WDGEntry> kHierarchyEntry = {&UITCoreTable::hierarchyEntryText};

// The separator follows only a text that is not empty, and only if all of it fits.
void AppendField(WDGItem item, uint32_t fieldUnits, std::u16string_view separator, char16_t* buffer,
                 uint32_t& position, uint32_t capacity) {
  std::u16string field(fieldUnits, 0);
  Wdg().fieldText.Get(item, field.data(), fieldUnits);
  if (field.front() == 0) return;
  AppendUTF16(field.c_str(), buffer, position, capacity);
  if (position + separator.size() < capacity) {
    position += separator.copy(buffer + position, separator.size());
  }
}

}  // namespace

void GetItemText(WDGItem item, QSText text) { kItem.Get(item, text); }
void GetEntryText(WDGEntry entry, QSText text) { kEntry.Get(entry, text); }
void GetTextFieldText(WDGItem item, QSText text) { kField.Get(item, text); }
void GetHierarchyEntryText(WDGEntry entry, QSText text) { kHierarchyEntry.Get(entry, text); }

UniqueText NewItemText(WDGItem item) { return kItem.New(item); }
UniqueText NewEntryText(WDGEntry entry) { return kEntry.New(entry); }
UniqueText NewTextFieldText(WDGItem item) { return kField.New(item); }
UniqueText NewHierarchyEntryText(WDGEntry entry) { return kHierarchyEntry.New(entry); }

void SetItemText(WDGItem item, QSText text) { kItem.Set(item, text); }
void SetEntryText(WDGEntry entry, QSText text) { kEntry.Set(entry, text); }
void SetTextFieldText(WDGItem item, QSText text) { kField.Set(item, text); }
void SetHierarchyEntryText(WDGEntry entry, QSText text) { kHierarchyEntry.Set(entry, text); }

void SetItemTextFromStringId(WDGItem item, StringId id) { kItem.SetFromStringId(item, id); }
void SetTextFieldTextFromStringId(WDGItem item, StringId id) { kField.SetFromStringId(item, id); }

UniqueText TextFromStringId(StringId id, uint16_t bufferSize) {
  std::string bytes(bufferSize, 0);
  GetLocalizedCString(id, bytes.data(), bufferSize);
  return UniqueText(
      gQSExtraHFT->texts.FromCharset(bytes.c_str(), gMorvViewHFT->locale.GetInterfaceEncoding()));
}

HeapPtr<char16_t> HostTextToUTF16(QSText text) {
  if (!text) return nullptr;
  const UniqueText copy(gQSExtraHFT->texts.Duplicate(text));
  gQSExtraHFT->texts.NormalizeLineEnds(copy.get());
  return HeapPtr<char16_t>(static_cast<char16_t*>(
      gQSExtraHFT->texts.CopyUnicode(copy.get(), UnicodeForm::kUtf16HostOrder)));
}

void AppendUTF16(const char16_t* source, char16_t* buffer, uint32_t& position, uint32_t capacity) {
  if (!source || !buffer || capacity == 0) return;
  while (*source && position < capacity - 1) buffer[position++] = *source++;
}

void JoinItemTexts(WDGItem first, WDGItem second, char16_t* buffer, uint32_t& position,
                   uint32_t capacity) {
  if (!first || !second || !buffer || capacity < 2) return;
  AppendField(first, kFirstFieldUnits, u" ", buffer, position, capacity);
  AppendField(second, kSecondFieldUnits, u"; ", buffer, position, capacity);
}

}  // namespace veltr

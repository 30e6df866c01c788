#include "prefs/pref_store.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string>

#include "host/frame.h"
#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "strings/bounded_format.h"
#include "strings/characters.h"
#include "strings/dual_string.h"
#include "strings/numbers.h"

namespace veltr {
namespace {

constexpr char kDefaultSection[] = "VELTR";
constexpr std::string_view kItemLetters = "bdlfxs";
constexpr std::string_view kSeparators = " ,";

constexpr size_t kUnitSize = 2;
constexpr size_t kNumberSize = 130;
constexpr uint32_t kFixedDecimals = 9;
constexpr size_t kMostStoredUnits = 63;
constexpr int32_t kStored = 1;

using Key = std::array<char, 32>;
using Line = std::array<char, 256>;

template <typename Buffer>
Buffer CutToFit(const char* text) {
  Buffer buffer{};
  DualStrLCpy(buffer.data(), text, buffer.size());
  return buffer;
}

Key MakeKey(const char* key, int16_t index) {
  std::string text(DualStrView(key));
  for (const char digit : index == kPlainKey ? "" : std::to_string(index)) {
    if (IsMarked(key)) text += '\0';
    text += digit;
  }
  text += '\0';  // With the string's own, a whole zero unit.
  return CutToFit<Key>(text.c_str());
}

// The host's copy is sure to end only at a zero byte, which falls inside a unit when marked text
// has an odd byte over. This copy ends in a whole zero unit, so that reading by units stops there.
Line CopyStored(const char* stored) {
  std::string text = stored;
  text.append(kUnitSize, '\0');
  return CutToFit<Line>(text.c_str());
}

// Hands out the caller's items, each as the type that its letter calls for.
template <typename Variant>
class Items {
 public:
  explicit Items(std::span<const Variant> items) : rest_(items) {}

  template <typename Type>
  Type Next() {
    const Type* item = rest_.empty() ? nullptr : std::get_if<Type>(&rest_.front());
    if (!item) RaiseHostError(kHostErrBadParameter);
    rest_ = rest_.subspan(1);
    return *item;
  }

 private:
  std::span<const Variant> rest_;
};

std::string SpellUnits(std::string_view marked) {
  std::string text(kUtf16Mark);
  for (const char byte : marked.substr(kUtf16Mark.size(), kMostStoredUnits * kUnitSize)) {
    text += kLowerHexDigits[static_cast<uint8_t>(byte) >> 4];
    text += kLowerHexDigits[byte & 0xF];
  }
  return text;
}

// Up to the first four characters that spell no unit.
std::string ReadUnits(std::string_view spelled) {
  constexpr size_t kDigits = 2 * kUnitSize;
  const size_t count = std::min(spelled.find_first_not_of(kLowerHexDigits), spelled.size());
  std::string bytes;
  for (size_t i = 0; i < count - count % kDigits; i += 2) {
    bytes += static_cast<char>(kLowerHexDigits.find(spelled[i]) << 4 |
                               kLowerHexDigits.find(spelled[i + 1]));
  }
  return bytes;
}

std::string WriteItem(char letter, Items<PrefValue>& values) {
  std::array<char, kNumberSize> number{};
  switch (letter) {
    case 'b': return values.Next<int32_t>() != 0 ? "Y" : "N";
    case 'd':
    case 'l': return std::to_string(values.Next<int32_t>());
    case 'f': FloatToText4(values.Next<float>(), number.data(), number.size()); break;
    case 'x':
      gMorvSupportHFT->fixed.ToText(values.Next<QSFixed>(), number.data(), number.size(),
                                    kFixedDecimals);
      break;
    case 's': {
      const std::string_view text = DualStrView(values.Next<const char*>());
      return text.starts_with(kUtf16Mark) ? SpellUnits(text) : std::string(text);
    }
    default: break;
  }
  return number.data();
}

void ReadString(const char* rest, std::span<char> out) {
  if (out.empty()) return;
  std::string text = rest;
  if (IsMarked(rest)) text = std::string(kUtf16Mark) + ReadUnits(rest + kUtf16Mark.size()) + '\0';
  DualStrLCpy(out.data(), text.c_str(), out.size());
}

void ReadItem(char letter, const char* rest, Items<PrefOutput>& outputs) {
  switch (letter) {
    case 'b': *outputs.Next<QSBool*>() = *rest == 'Y'; break;
    case 'd': *outputs.Next<int16_t*>() = static_cast<int16_t>(StrToIntOrRaise(rest)); break;
    case 'l': *outputs.Next<int32_t*>() = StrToLongOrRaise(rest); break;
    case 'f': *outputs.Next<float*>() = std::strtof(rest, nullptr); break;
    case 'x':
      *outputs.Next<QSFixed*>() = gMorvSupportHFT->fixed.FromFloat(std::strtod(rest, nullptr));
      break;
    default: ReadString(rest, outputs.Next<std::span<char>>());
  }
}

// Where the next item begins.
size_t BehindItem(std::string_view line, size_t position) {
  const size_t separator = line.find_first_of(kSeparators, position);
  return std::min(line.find_first_not_of(kSeparators, separator), line.size());
}

}  // namespace

UniquePrefStore PrefStoreNew() { return PrefStoreNew(kDefaultSection); }

UniquePrefStore PrefStoreNew(const char* section) {
  UniquePrefStore store(new (HeapAllocZeroedOrRaise(1, sizeof(PrefStore))) PrefStore);
  PrefStoreSetSection(*store, section);
  return store;
}

void PrefStoreDelete(PrefStore* store) {
  if (store) store->~PrefStore();
  HeapFreeIfSet(store);
}

void PrefStoreSetSection(PrefStore& store, const char* name) {
  if (!DualStrEqual(store.section.get(), name)) store.section = DualStrDup(name);
}

int32_t PrefStoreSet(const PrefStore& store, const char* key, int16_t index, std::string_view types,
                     std::initializer_list<PrefValue> values) {
  Items<PrefValue> items(values);
  std::string line;
  for (size_t i = 0; i < types.size(); ++i) {
    const std::string item = WriteItem(types[i], items);
    if (item.starts_with(kUtf16Mark)) {
      line = item;
    } else if (!line.starts_with(kUtf16Mark)) {
      line += i == 0 ? item : ' ' + item;
    }
  }
  line.resize(std::min(line.size(), sizeof(Line) - 1));
  HandOver(gMorvViewUserInterfaceHFT->preferences.SetString, NewHeapString(line),
           store.section.get(), MakeKey(key, index).data());
  return kStored;
}

bool PrefStoreGet(const PrefStore& store, const char* key, int16_t index, std::string_view types,
                  std::initializer_list<PrefOutput> outputs) {
  const HeapPtr<char> stored(
      gMorvViewHFT->preferences.CopyString(store.section.get(), MakeKey(key, index).data()));
  if (!stored || *stored == 0) return false;
  const Line line = CopyStored(stored.get());

  Items<PrefOutput> items(outputs);
  size_t position = 0;
  for (const char letter : types) {
    if (kItemLetters.find(letter) == std::string_view::npos) continue;
    ReadItem(letter, &line[position], items);
    position = BehindItem(line.data(), position);
  }
  return true;
}

}  // namespace veltr

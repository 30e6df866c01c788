// Lists of typed items, each kept as one line of text in the host's preferences. Main thread only.
//
// A type string has a letter for each item. Any other letter stands for none.
//
//   letter  written from       as                       read into
//   b       int32_t            "Y" or "N"               QSBool*
//   d       int32_t            decimal                  int16_t*
//   l       int32_t            decimal                  int32_t*
//   f       float              four decimals            float*
//   x       QSFixed            decimal                  QSFixed*
//   s       const char*        the text                 std::span<char>
//
// Items that do not match the letters raise kHostErrBadParameter. A string is a dual-encoding one,
// and is read from all the rest of the line. One in UTF-16 is the whole line: FE FF and four
// hexadecimal digits for each unit. Lines are cut at 255 bytes, and keys at 31.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "host/heap.h"
#include "platform/morvane/types.h"

namespace veltr {

struct PrefStore {
  HeapPtr<char> section;
};

// Nothing for null.
void PrefStoreDelete(PrefStore* store);

struct PrefStoreDeleter {
  void operator()(PrefStore* store) const { PrefStoreDelete(store); }
};
using UniquePrefStore = std::unique_ptr<PrefStore, PrefStoreDeleter>;

// In the section "VELTR", or in the given one.
UniquePrefStore PrefStoreNew();
UniquePrefStore PrefStoreNew(const char* section);
void PrefStoreSetSection(PrefStore& store, const char* name);

// Any other index is written behind the key.
inline constexpr int16_t kPlainKey = -1;

using PrefValue = std::variant<int32_t, float, const char*>;
using PrefOutput = std::variant<QSBool*, int16_t*, int32_t*, float*, std::span<char>>;

// Answers 1: a value that cannot be stored raises.
int32_t PrefStoreSet(const PrefStore& store, const char* key, int16_t index, std::string_view types,
                     std::initializer_list<PrefValue> values);

// False, with the outputs as they were, when the line is missing or empty. Items may be separated
// by blanks and commas.
bool PrefStoreGet(const PrefStore& store, const char* key, int16_t index, std::string_view types,
                  std::initializer_list<PrefOutput> outputs);

}  // namespace veltr

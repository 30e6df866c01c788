#pragma once

#include <cstdint>
#include <memory>

namespace veltr {

// A growable array of pointer-sized items on the host heap. It does not own what they point to.
// A null list is an empty one to all but Insert. Lack of memory raises kHostErrOutOfMemory.
struct PointerList {
  // Where a new item goes; the answer is clamped to the list.
  using PositionProc = int16_t (*)(const PointerList* list, void* item);
  // 1 when `a` belongs before `b`, -1 when after, else 0: the opposite of strcmp.
  using CompareProc = int32_t (*)(void* context, void* a, void* b);

  struct Deleter {
    void operator()(PointerList* list) const { Destroy(list); }
  };
  using Owner = std::unique_ptr<PointerList, Deleter>;

  // Without a callback, new items are appended.
  static Owner New(PositionProc position = nullptr);
  static void Destroy(PointerList* list);

  static int16_t Count(const PointerList* list);
  // Null for an index outside the list.
  static void* Get(const PointerList* list, int16_t index);
  // -1 when the item is absent.
  static int16_t Find(const PointerList* list, const void* item);

  // Answers the item's index. A list whose capacity would outgrow 16 bits is out of memory.
  static int16_t Insert(PointerList* list, void* item);
  // Ignores an index outside the list.
  static void RemoveAt(PointerList* list, int16_t index);

  // Not stable.
  static void Sort(PointerList* list, CompareProc compare, void* context);
  // For items that are dual-encoding strings, and for items that are numbers.
  static int32_t CompareText(void* context, void* a, void* b);
  static int32_t CompareUInt32(void* context, void* a, void* b);

  int16_t count;
  int16_t capacity;
  PositionProc position;
  void** items;
};

}  // namespace veltr

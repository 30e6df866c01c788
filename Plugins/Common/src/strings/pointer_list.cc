/*
 * Keeps an array of pointers in host memory, with its slots in use packed at the front. Insert and
 * RemoveAt shift the items behind the index and let one routine decide whether to reallocate. Sort
 * works in place by swaps and relies on a callback, for which two ready-made comparisons are
 * given. Null lists count as empty because the readers go through Count.
 */
#include "strings/pointer_list.h"

#include <algorithm>
#include <limits>
#include <new>

#include "host/frame.h"
#include "host/heap.h"
#include "strings/dual_string.h"
#include "strings/units.h"

namespace veltr {
namespace {

constexpr int kCapacityStep = 8;

bool Holds(const PointerList* list, int index) {
  return index >= 0 && index < PointerList::Count(list);
}

// Keeps a slot spare, and shrinks only to half or less, so that a list which hovers around a step
// is not reallocated every time.
void FitCapacity(PointerList& list, int count) {
  // A count of 7 wants 8 slots and a count of 8 wants 16. The largest capacity that passes the
  // check below is 32760, which allows 32759 items.
  const int wanted = (count / kCapacityStep + 1) * kCapacityStep;
  if (wanted > std::numeric_limits<int16_t>::max()) RaiseHostError(kHostErrOutOfMemory);
  // With 32 slots, a count of 16 wants 24 and nothing changes; a count of 15 wants 16, which is
  // half, and the array shrinks.
  if (wanted <= list.capacity && wanted > list.capacity / 2) return;
  const auto size = static_cast<uint32_t>(wanted * sizeof(void*));
  list.items = static_cast<void**>(HeapReallocOrRaise(list.items, size));
  list.capacity = static_cast<int16_t>(wanted);
}

// Each of the shell sort's gaps is about 2.2 times the next.
int NextGap(int gap) { return gap < 5 ? 1 : (5 * gap - 1) / 11; }

uint32_t AsNumber(void* item) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(item)); }

}  // namespace

PointerList::Owner PointerList::New(PositionProc position) {
  void* block = HeapAllocZeroedOrRaise(1, sizeof(PointerList));
  return Owner(new (block) PointerList{0, 0, position, nullptr});
}

void PointerList::Destroy(PointerList* list) {
  if (list) HeapFreeIfSet(list->items);
  HeapFreeIfSet(list);
}

int16_t PointerList::Count(const PointerList* list) { return list ? list->count : int16_t{0}; }

void* PointerList::Get(const PointerList* list, int16_t index) {
  return Holds(list, index) ? list->items[index] : nullptr;
}

int16_t PointerList::Find(const PointerList* list, const void* item) {
  for (int16_t index = 0; index < Count(list); ++index) {
    if (list->items[index] == item) return index;
  }
  return -1;
}

int16_t PointerList::Insert(PointerList* list, void* item) {
  units::Require(list);
  // The callback sees the list before the new item is in it.
  const int16_t wanted = list->position ? list->position(list, item) : list->count;
  const int16_t index = std::clamp<int16_t>(wanted, 0, list->count);
  // Comes before the count and the items change, so the list is still intact if this raises.
  FitCapacity(*list, list->count + 1);
  void** const end = list->items + list->count++;
  // `end` is the old end. Copying from the back keeps the overlapping items from overwriting one
  // another.
  std::copy_backward(list->items + index, end, end + 1);
  list->items[index] = item;
  return index;
}

void PointerList::RemoveAt(PointerList* list, int16_t index) {
  if (!Holds(list, index)) return;
  std::copy(list->items + index + 1, list->items + list->count, list->items + index);
  FitCapacity(*list, --list->count);
}

void PointerList::Sort(PointerList* list, CompareProc compare, void* context) {
  const int count = Count(list);
  for (int gap = count; gap > 1;) {
    gap = NextGap(gap);
    for (int start = count - gap - 1; start >= 0; --start) {
      // By swaps, so that the list still holds every item if the comparison raises.
      for (int at = start; at + gap < count; at += gap) {
        // Only exactly -1 moves an item on, so a callback that answers another negative number
        // leaves the pair as it is.
        if (compare(context, list->items[at], list->items[at + gap]) != -1) break;
        std::swap(list->items[at], list->items[at + gap]);
      }
    }
  }
}

int32_t PointerList::CompareText(void* /*context*/, void* a, void* b) {
  // DualStrCmp gives just -1, 0 or 1, so the negated result is what Sort expects and the texts end
  // up in ascending order.
  return -DualStrCmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

int32_t PointerList::CompareUInt32(void* /*context*/, void* a, void* b) {
  if (AsNumber(a) == AsNumber(b)) return 0;
  return AsNumber(a) < AsNumber(b) ? 1 : -1;
}

}  // namespace veltr

// Walks over the items of a dialog, either as the dialog manager lists them or down the toolkit's
// tree: each object before its children, and those from the last to the first.
#pragma once

#include <cstdint>
#include <span>

#include "platform/morvane/toolkit.h"

namespace veltr {

// A coordinate that has not been set, and so is never moved.
inline constexpr int32_t kUnsetCoordinate = 32767;
// The top of the next item when there is none.
inline constexpr int32_t kNoItemBelow = 100000;

// A walk passes over these, and over groups and items with an id below 1, but not their children.
struct SkippedItems {
  WDGItem changed = nullptr;
  const ItemId* excludedIds = nullptr;  // Ends with 0; null for none.
};

// Whichever edges lie at or below `line` move down by `distance`.
struct VerticalShift {
  int32_t line;
  int32_t distance;
};

struct UITItemTop {
  UITObject object;
  int32_t top;
};

// The smallest top that is greater than `bottom`.
int32_t FindNextItemTopInDialog(WDGDialog dialog, const SkippedItems& skipped, int32_t bottom);
int32_t FindNextItemTopInUIT(UITObject root, const SkippedItems& skipped, int32_t bottom);

uint32_t CountUITItems(UITObject root, const SkippedItems& skipped);
// Fills as much of `tops` as there are items, and answers that much of it.
std::span<UITItemTop> CollectUITItemBounds(UITObject root, const SkippedItems& skipped,
                                           std::span<UITItemTop> tops);

void ShiftDialogItems(WDGDialog dialog, const SkippedItems& skipped, VerticalShift shift);
void ShiftUITItems(UITObject root, const SkippedItems& skipped, VerticalShift shift);

}  // namespace veltr

// Showing and hiding an item, with the items below it making way or closing the gap. A null item
// changes nothing.
#pragma once

#include "platform/morvane/dialog.h"

namespace veltr {

struct ReflowOptions {
  const ItemId* excludedIds = nullptr;  // Items that stay where they are. Ends with 0.
  bool allowShrink = false;             // Whether items may also move up.
  bool resizeDialog = false;
};

// Moves the bottom so that the text fits at the item's width. An empty text takes no height.
void FitItemHeightToText(WDGItem item, QSText text);

void ShowItemAndReflow(WDGItem item, bool show, const ReflowOptions& options);
// Shows the item with that text, or hides it for an empty or null one.
void SetTextFieldAndReflow(WDGItem item, QSText text, const ReflowOptions& options);

}  // namespace veltr

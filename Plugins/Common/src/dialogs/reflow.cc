#include "dialogs/reflow.h"

#include <algorithm>
#include <string_view>

#include "dialogs/environment.h"
#include "dialogs/item_texts.h"
#include "dialogs/item_walks.h"
#include "dialogs/uit_items.h"
#include "platform/morvane/qs_extra.h"
#include "platform/os/window.h"

namespace veltr {
namespace {

// What remains of a container below the place of its last item, once that is hidden.
constexpr int32_t kContainerMargin = 3;

DeviceRect BoundsOf(WDGItem item) {
  DeviceRect bounds{};
  Wdg().items.GetBounds(item, &bounds);
  return bounds;
}

int32_t LeastHeightOf(WDGItem item) {
  const std::string_view type = Wdg().items.GetType(item);
  const bool hasScaledMark = (type == kCheckBoxType || type == kRadioButtonType) &&
                             DialogServices().IsDpiAware() &&
                             DialogServices().ScalesSystemControls();
  return hasScaledMark ? os::CheckMarkHeight() : 0;
}

int32_t HeightFor(WDGItem item, QSText text, int32_t width) {
  if (gQSExtraHFT->texts.IsEmpty(text)) return 0;
  const int32_t height =
      Wdg().toolkit.MeasureText(Wdg().toolkit.FromItem(item), HostTextToUTF16(text).get(), width);
  return std::max(height, LeastHeightOf(item));
}

// An item that is about to be shown or hidden.
class Reflow {
 public:
  Reflow(WDGItem item, const ItemId* excludedIds)
      : item_(item),
        dialog_(Wdg().items.GetDialog(item)),
        object_(Wdg().toolkit.FromItem(item)),
        bounds_(BoundsOf(item)),
        skipped_{item, excludedIds} {}

  // Both answer how far the items below have to move down.
  int32_t Show() const {
    Wdg().items.SetVisible(item_, true);
    FitItemHeightToText(item_, NewTextFieldText(item_).get());
    return BoundsOf(item_).bottom - bounds_.bottom;
  }

  int32_t Hide() const {
    Wdg().items.SetVisible(item_, false);
    const int32_t nextTop =
        object_ ? FindNextItemTopInUIT(TopAncestor(object_), skipped_, bounds_.bottom)
                : FindNextItemTopInDialog(dialog_, skipped_, bounds_.bottom);
    if (nextTop != kNoItemBelow) return bounds_.top - nextTop;

    UITObject container = NearestAncestorWithContainer(object_);
    if (!container) return 0;
    const int32_t bottom = CUITItem(container).Bounds().bottom;
    return bounds_.bottom < bottom ? bounds_.top - bottom + kContainerMargin : 0;
  }

  void ResizeDialog(int32_t change) const {
    DeviceRect bounds{};
    Wdg().dialogs.GetBounds(dialog_, &bounds);
    bounds.bottom += change;
    Wdg().dialogs.SetBounds(dialog_, &bounds);
  }

  void MoveOtherItems(int32_t change) const {
    Wdg().dialogs.Invalidate(dialog_);
    Wdg().dialogs.SetAutoLayout(dialog_, false);
    const VerticalShift shift = {bounds_.bottom, change};
    if (object_) {
      ShiftUITItems(TopAncestor(object_), skipped_, shift);
    } else {
      ShiftDialogItems(dialog_, skipped_, shift);
    }
  }

 private:
  WDGItem item_;
  WDGDialog dialog_;
  UITObject object_;   // Null in a dialog that is not built on the toolkit.
  DeviceRect bounds_;  // Before the change.
  SkippedItems skipped_;
};

}  // namespace

void FitItemHeightToText(WDGItem item, QSText text) {
  if (!item) return;
  DeviceRect bounds = BoundsOf(item);
  bounds.bottom = bounds.top + HeightFor(item, text, bounds.right - bounds.left);
  Wdg().items.SetBounds(item, &bounds);
}

void ShowItemAndReflow(WDGItem item, bool show, const ReflowOptions& options) {
  if (!item) return;
  const Reflow reflow(item, options.excludedIds);
  const int32_t change = show ? reflow.Show() : reflow.Hide();
  if (change == 0 || (change < 0 && !options.allowShrink)) return;
  if (options.resizeDialog) reflow.ResizeDialog(change);
  reflow.MoveOtherItems(change);
}

void SetTextFieldAndReflow(WDGItem item, QSText text, const ReflowOptions& options) {
  SetTextFieldText(item, text);
  ShowItemAndReflow(item, !gQSExtraHFT->texts.IsEmpty(text), options);
}

}  // namespace veltr

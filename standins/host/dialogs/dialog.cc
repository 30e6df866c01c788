/*
 * Creates, runs, notifies and ends the dialogs of plug-ins. Create fills a record from a layout,
 * gives it a window and lends it out through Dialogs::loans, whose Holds tells later whether a
 * handle still stands for a dialog. Notifications go through WDGDialogRec::Notify to the plug-in
 * or to DefaultNotify, which notes the closing item in closedBy. RunModal returns that id, while a
 * modeless dialog is ended by EndIfClosed. Plug-in procedures may call back into this code, so
 * state is set before they run.
 */
#include "standins/host/dialogs/dialog.h"

#include <algorithm>
#include <utility>

#include "platform/os/window.h"
#include "standins/host/dialogs/handles.h"
#include "standins/host/dialogs/layout.h"
#include "standins/host/dialogs/services.h"
#include "standins/host/values/charsets.h"

namespace standin {
namespace {

auto PositionOf(const WDGDialogRec& dialog, WDGItem item) {
  return std::find_if(dialog.items.begin(), dialog.items.end(),
                      [item](const auto& candidate) { return candidate.get() == item; });
}

// Add appends, so children stand behind their parent and end before it. The list is looked at
// afresh in each round, since a destroy procedure may change it.
void EndItems(WDGDialogRec& dialog) {
  while (!dialog.items.empty()) dialog.Remove(*dialog.items.back());
}

namespace dialogs {

constexpr char kName[] = "dialogs";

void Destroy(WDGDialog dialog) { Dialogs::Get().End(dialog); }

WDGDialog Create(const DialogRequest* request) {
  if (!DialogServices::Get().toolkitReady)
    Misuse("a dialog was created before the toolkit's start");
  Gate::Get().Allocate();
  // The record belongs to this function until the layout is read and the window made, so an error
  // on the way frees it before a plug-in has a handle.
  auto built = std::make_unique<WDGDialogRec>(*request);
  ReadLayout(request->module, request->layoutId, *built);
  built->window.emplace(built->title, built->root.bounds, request->parent);
  built->window->Show(request->options & kDialogStartsVisible);

  // Lent before init runs, since init gets the handle and may already use it. A result other than
  // 0 ends the dialog, and the caller gets null.
  WDGDialog dialog = Dialogs::Get().loans.Lend(std::move(built));
  if (!request->init || CallPlugin(request->init, dialog) == 0) return dialog;
  Destroy(dialog);
  return nullptr;
}

ItemId RunModal(WDGDialog dialog) {
  Require(dialog).window->Show(true);
  os::GiveFocus(dialog->window->Handle());
  // While this is set, EndIfClosed leaves the dialog alone, so a click on a closing item does not
  // end the record that is used below.
  dialog->runningModally = true;
  if (Dialogs::Get().user) Dialogs::Get().user(*dialog);
  if (!Dialogs::Get().loans.Holds(dialog)) Misuse("a dialog was destroyed during its modal run");
  dialog->runningModally = false;
  dialog->window->Show(false);
  // Taking the id out leaves closedBy empty for another run. If no item closed the dialog, the
  // result is kCancelItemId.
  return std::exchange(dialog->closedBy, std::nullopt).value_or(kCancelItemId);
}

ItemId RunModalFromLayout(const DialogRequest* request, uint32_t /*flags*/) {
  // The deleter ends the dialog on the way out, also when RunModal throws. It is not called for
  // null.
  const std::unique_ptr<WDGDialogRec, decltype(&Destroy)> dialog(Create(request), Destroy);
  return dialog ? RunModal(dialog.get()) : 0;
}

void* GetUserData(WDGDialog dialog) { return dialog->client.userData; }
void SetUserData(WDGDialog dialog, void* userData) { dialog->client.userData = userData; }

void SetProcs(WDGDialog dialog, WDGNotifyProc<WDGDialog> notify,
              WDGDestroyProc<WDGDialog> destroy) {
  dialog->client.notify = notify;
  dialog->client.destroy = destroy;
}

void SetAnalyticsProc(WDGDialog dialog, DialogAnalyticsProc proc) { dialog->analytics = proc; }

// Closing is just noted here, as callers further up still use the dialog. A click on a closing
// item with id 5 puts 5 into closedBy, for RunModal or EndIfClosed to act on.
void DefaultNotify(WDGDialog dialog, const char* notifier) {
  WDGItem item = Require(dialog).notifiedItem;
  if (!item || !item->closesDialog || std::string_view(notifier) != kUserChangedNotifier) return;
  dialog->closedBy = item->id;
  if (dialog->analytics) {
    CallPlugin(dialog->analytics, "Close", dialog->name.c_str(), ToUtf8(item->text).c_str());
  }
}

WDGItem GetNotifiedItem(WDGDialog dialog) { return Require(dialog).notifiedItem; }

int32_t GetStyle(WDGDialog dialog) { return Require(dialog).style; }
HostWindow GetWindow(WDGDialog dialog) { return Require(dialog).window->Handle(); }
QSBool IsVisible(WDGDialog dialog) { return Require(dialog).window->IsVisible(); }
void Show(WDGDialog dialog, QSBool show) { Require(dialog).window->Show(show); }
void GetBounds(WDGDialog dialog, DeviceRect* bounds) { *bounds = Require(dialog).window->Bounds(); }

void SetBounds(WDGDialog dialog, const DeviceRect* bounds) {
  Require(dialog).window->SetBounds(*bounds);
  // The content keeps its origin at 0, 0 and takes the new size: a window at 100, 50, 400, 250
  // gives 0, 0, 300, 200.
  dialog->root.bounds = {0, 0, bounds->right - bounds->left, bounds->bottom - bounds->top};
  dialog->Notify(kBoundsChangedNotifier, nullptr);
}

void Move(WDGDialog dialog, int32_t left, int32_t top) {
  Require(dialog).MoveTo(left, top);
  dialog->Notify(kBoundsChangedNotifier, nullptr);
}

void Invalidate(WDGDialog dialog) { Require(dialog).needsRedraw = true; }
void SetAutoLayout(WDGDialog dialog, QSBool on) { Require(dialog).autoLayout = on; }

WDGItem FindItem(WDGDialog dialog, ItemId id) { return Require(dialog).Find(id); }

WDGItem GetFirstItem(WDGDialog dialog) {
  return Require(dialog).items.empty() ? nullptr : dialog->items.front().get();
}

WDGItem GetNextItem(WDGDialog dialog, WDGItem item) {
  auto position = PositionOf(Require(dialog), item);
  if (position == dialog->items.end()) throw HostError(kHostErrBadParameter);
  return ++position != dialog->items.end() ? position->get() : nullptr;
}

}  // namespace dialogs
}  // namespace

constinit const DialogOps kDialogOps = {
    ENTRY(dialogs, Create),
    ENTRY(dialogs, RunModal),
    ENTRY(dialogs, RunModalFromLayout),
    ENTRY_NEVER_RAISES(dialogs, Destroy),
    ENTRY_NEVER_RAISES(dialogs, GetUserData),
    ENTRY_NEVER_RAISES(dialogs, SetUserData),
    ENTRY_NEVER_RAISES(dialogs, SetProcs),
    ENTRY_NEVER_RAISES(dialogs, SetAnalyticsProc),
    ENTRY(dialogs, DefaultNotify),
    ENTRY(dialogs, GetNotifiedItem),
    ENTRY(dialogs, GetStyle),
    ENTRY(dialogs, GetWindow),
    ENTRY(dialogs, IsVisible),
    ENTRY(dialogs, Show),
    ENTRY(dialogs, GetBounds),
    ENTRY(dialogs, SetBounds),
    ENTRY(dialogs, Move),
    ENTRY(dialogs, Invalidate),
    ENTRY(dialogs, SetAutoLayout),
    ENTRY(dialogs, FindItem),
    ENTRY(dialogs, GetFirstItem),
    ENTRY(dialogs, GetNextItem),
};

void Dialogs::End(WDGDialog dialog) {
  if (!loans.Holds(dialog)) Misuse("a dialog was destroyed that does not exist");
  // A destroy procedure that destroys its own dialog comes back here and stops, so it does not run
  // twice.
  if (std::exchange(dialog->client.ending, true)) return;
  // With itemsEndFirst the items go now, and the later EndItems catches what the dialog's
  // procedure has added. Otherwise that procedure still finds them in place.
  if (itemsEndFirst) EndItems(*dialog);
  if (dialog->client.destroy) CallPlugin(dialog->client.destroy, dialog);
  EndItems(*dialog);
  loans.TakeBack(dialog);
}

void Dialogs::EndIfClosed(WDGDialog dialog) {
  // Holds comes first, as the pointer may be left over from a dialog that is gone and must not be
  // followed.
  if (loans.Holds(dialog) && dialog->closedBy && !dialog->runningModally) End(dialog);
}

}  // namespace standin

WDGDialogRec::WDGDialogRec(const DialogRequest& request)
    : name(request.name), style(request.style) {
  client.userData = request.userData;
}

WDGItemRec& WDGDialogRec::Add(std::string_view type, UITObjectRec& parent) {
  WDGItemRec& item = *items.emplace_back(std::make_unique<WDGItemRec>(this, type));
  item.parent = &parent;
  parent.children.push_back(&item);
  return item;
}

void WDGDialogRec::Remove(WDGItemRec& item) {
  // The destroy procedure below runs while the item is still in the list and the tree. If it
  // removes the item itself, that inner call ends here.
  if (std::exchange(item.client.ending, true)) return;
  if (item.client.destroy) standin::CallPlugin(item.client.destroy, &item);

  std::erase(item.parent->children, &item);
  for (UITObject child : item.children) {
    child->parent = item.parent;
    item.parent->children.push_back(child);
  }
  // Cleared because the record is freed next, and GetNotifiedItem would hand out its address.
  if (notifiedItem == &item) notifiedItem = nullptr;
  items.erase(standin::PositionOf(*this, &item));
}

WDGItem WDGDialogRec::Find(ItemId id) const {
  for (const auto& item : items) {
    if (item->id == id) return item.get();
  }
  return nullptr;
}

void WDGDialogRec::Notify(const char* notifier, WDGItem item) {
  // Notifications nest: if the handler of a click moves the dialog, the inner one reports no item,
  // and the clicked item is put back afterwards.
  WDGItem outer = std::exchange(notifiedItem, item);
  // A plug-in's procedure takes the place of DefaultNotify and has to call it if a closing item is
  // to set closedBy.
  standin::CallPlugin(client.notify ? client.notify : standin::dialogs::DefaultNotify, this,
                      notifier);
  // The plug-in may have destroyed this dialog.
  if (standin::Dialogs::Get().loans.Holds(this)) notifiedItem = outer;
}

void WDGDialogRec::MoveTo(int32_t left, int32_t top) {
  const DeviceRect old = window->Bounds();
  window->SetBounds({left, top, left + old.right - old.left, top + old.bottom - old.top});
}

WDGItemRec& WDGDialogRec::operator[](ItemId id) const {
  WDGItem item = Find(id);
  if (!item) standin::Misuse("the dialog has no such item");
  return *item;
}

void WDGDialogRec::DragTo(int32_t left, int32_t top) {
  MoveTo(left, top);
  Notify(kWindowMovedNotifier, nullptr);
}

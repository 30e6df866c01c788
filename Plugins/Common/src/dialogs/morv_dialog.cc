#include "dialogs/morv_dialog.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "dialogs/environment.h"
#include "dialogs/icon_bundles.h"
#include "host/frame.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/os/system.h"
#include "platform/os/window.h"

namespace veltr {
namespace {

constexpr char kMainWindowClass[] = "QuarnMorvane";
constexpr uint32_t kMillisecondsPerTick = 16;

struct StyleFlags {
  int32_t style;
  uint32_t windowFlags;
};

constexpr StyleFlags kFlagsByStyle[] = {
    {0, 0x8A000000}, {2, 0x5A000000},  {3, 0x5A000000},  {4, 0xDA000000},  {5, 0xDA000000},
    {7, 0x1A000000}, {10, 0x8A000000}, {16, 0x8A000000}, {17, 0x8A000000}, {18, 0x8A000000},
};
constexpr uint32_t kFlagsOfOtherStyles = 0x08000000;

const WindowWrapperOps& Wrappers() { return gMorvViewHFT->windowWrappers; }

void SetStandardCursor(int32_t number) {
  gMorvViewHFT->cursors.Set(gMorvViewHFT->cursors.GetStandard(number));
}

// The wait cursor for the life of a scope, and the arrow after it.
struct StWaitThenArrow {
  StWaitThenArrow() { SetStandardCursor(kWaitCursor); }
  ~StWaitThenArrow() { SetStandardCursor(kArrowCursor); }
};

bool IsUserChange(std::string_view notifier) { return notifier == kUserChangedNotifier; }

void CenterOver(HostWindow window, HostWindow parent) {
  const auto outer = os::WindowBounds(parent);
  const auto inner = os::WindowBounds(window);
  if (!outer || !inner) return;
  const int32_t width = inner->right - inner->left;
  const int32_t height = inner->bottom - inner->top;
  const int32_t left = std::max(outer->right - (outer->right - outer->left) / 2 - width / 2, 0);
  const int32_t top = outer->bottom - (outer->bottom - outer->top) / 2 - height / 2;
  os::SetWindowBounds(window, {left, top, left + width, top + height});
}

void DeleteDialogProc(void* dialog) {
  Contain([dialog] { delete static_cast<CMorvWDGDialog*>(dialog); });
}

}  // namespace

class CMorvWDGDialog::ButtonItem : public BaseWDGItem {
 public:
  ButtonItem(WDGItem item, CMorvWDGDialog& dialog, ButtonItem*& place)
      : BaseWDGItem(item, &dialog), dialog_(dialog), place_(place) {}
  ~ButtonItem() override { place_ = nullptr; }

 protected:
  CMorvWDGDialog& dialog_;

 private:
  ButtonItem*& place_;
};

class CMorvWDGDialog::CMorvWDGDialogOKButtonItem : public ButtonItem {
 public:
  using ButtonItem::ButtonItem;

  void Notify(const char* notifier) override {
    if (!IsUserChange(notifier) || dialog_.OnOK()) BaseWDGItem::Notify(notifier);
  }
};

class CMorvWDGDialog::CMorvWDGDialogHelpButtonItem : public ButtonItem {
 public:
  using ButtonItem::ButtonItem;

  void Notify(const char* notifier) override {
    if (IsUserChange(notifier)) dialog_.ShowHelp();
    BaseWDGItem::Notify(notifier);
  }
};

CMorvWDGDialog::CMorvWDGDialog(ViewDoc document) : document_(document) {
  const StWaitThenArrow cursor;
  if (!document_) document_ = GetActiveDocument();
  focusWindow_ = os::FocusedWindow();
  if (!focusWindow_) focusWindow_ = os::FindWindowOfClass(kMainWindowClass);
  previousIconProvider_ = gMorvViewUserInterfaceHFT->icons.ExchangeProvider(GetIconBundleByName);
}

uint32_t CMorvWDGDialog::Init() {
  const uint32_t result = BaseWDGDialog::Init();
  if (result == 0) {
    if (!TryHost([this] { WrapWindow(); })) return LastHostError();
    AttachButtons();
    InitItems();
    PlaceWindow();
    if (wrapper_) Wrappers().BringToFront(wrapper_);
    TryHost([this] {
      if (Wdg().dialogs.IsVisible(HostDialog()) && wrapper_) Wrappers().Show(wrapper_);
    });
  }
  SetStandardCursor(kArrowCursor);
  return result;
}

void CMorvWDGDialog::Notify(const char* notifier) {
  BaseWDGDialog::Notify(notifier);
  const std::string_view name = notifier;
  if (name != kWindowMovedNotifier && name != kBoundsChangedNotifier) return;
  DeviceRect bounds{};
  Wdg().dialogs.GetBounds(HostDialog(), &bounds);
  BoundsChanged(bounds);
}

void CMorvWDGDialog::Destroy() {
  // The host dialog ends whatever happens here, and so must our hold on it.
  Contain([this] { OnDestroy(); });
  EndDialogModality();
  BaseWDGDialog::Destroy();
  DeleteButtons();
}

CMorvWDGDialog::~CMorvWDGDialog() {
  // An object that is deleted before its host dialog ends never gets to Destroy.
  EndDialogModality();
  DeleteButtons();
  if (modality_ == Modality::kModal) os::GiveFocus(focusWindow_);
  gMorvViewUserInterfaceHFT->icons.ExchangeProvider(previousIconProvider_);
}

void CMorvWDGDialog::Show(bool show) {
  if (!show) return Hide();
  if (wrapper_) TryHost([this] { Wrappers().Show(wrapper_); });
  Wdg().dialogs.Show(HostDialog(), true);
}

void CMorvWDGDialog::Hide() {
  if (wrapper_) TryHost([this] { Wrappers().Hide(wrapper_); });
  Wdg().dialogs.Show(HostDialog(), false);
}

Modality CMorvWDGDialog::GetModality() {
  return ModalityFromDialogStyle(Wdg().dialogs.GetStyle(HostDialog()));
}

bool CMorvWDGDialog::ValidateAndCommit() {
  if (!Validate()) return false;
  Commit();
  return true;
}

void CMorvWDGDialog::ShowHelp() { gMorvViewHFT->assistance.ShowHelp(0, helpTopic_.get()); }

void CMorvWDGDialog::SetHelpTopic(const char* topic) {
  helpTopic_ = topic ? NewHeapString(topic) : nullptr;
}

uint32_t CMorvWDGDialog::NoteStartTime() {
  const uint32_t now = os::TickCount();
  if (startTick_ == 0) startTick_ = now / kMillisecondsPerTick;
  return now;
}

uint32_t CMorvWDGDialog::CheckCancel(bool* cancelled) {
  void* clientData = nullptr;
  const CancelProc isCancelled = gMorvViewHFT->assistance.GetCancelProc(&clientData);
  const QSBool answer = isCancelled ? isCancelled(clientData) : 0;
  if (!answer) return NoteStartTime();
  *cancelled = true;
  return answer;
}

uint32_t CMorvWDGDialog::GetWindowFlags() {
  const int32_t style = Wdg().dialogs.GetStyle(HostDialog());
  for (const StyleFlags& row : kFlagsByStyle) {
    if (row.style == style) return row.windowFlags;
  }
  return kFlagsOfOtherStyles;
}

void CMorvWDGDialog::WrapWindow() {
  modality_ = GetModality();
  HostWindow window = Wdg().dialogs.GetWindow(HostDialog());
  wrapper_ = Wrappers().New(modality_, GetWindowFlags(), nullptr, gExtensionId, window);
  DialogServices().SetDockable(wrapper_, false);
  if (modality_ != Modality::kModal) return;
  DialogServices().BeginModal(wrapper_, document_);
  hookedUp_ = true;
}

void CMorvWDGDialog::AttachButtons() {
  if (WDGItem item = FindItem(kOkItemId)) {
    okItem_ = new CMorvWDGDialogOKButtonItem(item, *this, okItem_);
  }
  if (WDGItem item = FindItem(kHelpItemId)) {
    helpItem_ = new CMorvWDGDialogHelpButtonItem(item, *this, helpItem_);
  }
}

void CMorvWDGDialog::PlaceWindow() {
  const DeviceRect bounds = GetInitialBounds();
  if (bounds.right > bounds.left && bounds.bottom > bounds.top) {
    return Wdg().dialogs.SetBounds(HostDialog(), &bounds);
  }
  if (bounds != DeviceRect{}) return Wdg().dialogs.Move(HostDialog(), bounds.left, bounds.top);

  HostWindow window = Wdg().dialogs.GetWindow(HostDialog());
  if (HostWindow parent = os::WindowProperty(window, kCreationParentProperty)) {
    CenterOver(window, parent);
    os::SetWindowProperty(window, kCreationParentProperty, nullptr);
  } else if (wrapper_) {
    Wrappers().Place(wrapper_);
  }
}

void CMorvWDGDialog::EndDialogModality() {
  if (std::exchange(hookedUp_, false)) DialogServices().EndModal(document_);
  if (wrapper_) Wrappers().Release(std::exchange(wrapper_, nullptr));
}

void CMorvWDGDialog::DeleteButtons() {
  delete std::exchange(okItem_, nullptr);
  delete std::exchange(helpItem_, nullptr);
}

void DeferredDeleteDialog(CMorvWDGDialog* dialog) {
  if (!dialog) return;
  dialog->Reclaim();  // The host dialog may well end before the host is idle.
  TryHost([dialog] { dialog->Hide(); });
  gMorvViewUserInterfaceHFT->Defer(DeleteDialogProc, dialog, 0, "CMorvWDGDialog",
                                   "DeleteDialogProc");
}

}  // namespace veltr

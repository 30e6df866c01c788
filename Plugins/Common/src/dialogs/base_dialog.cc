#include "dialogs/base_dialog.h"

#include <memory>

#include "dialogs/environment.h"
#include "host/frame.h"
#include "platform/os/window.h"

namespace veltr {
namespace {

BaseWDGDialog* ObjectOf(WDGDialog dialog) {
  return static_cast<BaseWDGDialog*>(Wdg().dialogs.GetUserData(dialog));
}

}  // namespace

uint32_t BaseWDGDialog::Init() {
  EnsureHostDialogToolkit();
  if (analytics_ && IsDialogAnalyticsEnabled()) {
    Wdg().dialogs.SetAnalyticsProc(dialog_, ReportDialogAnalyticsEvent);
  }
  return 0;
}

void BaseWDGDialog::Notify(const char* notifier) { Wdg().dialogs.DefaultNotify(dialog_, notifier); }

BaseWDGDialog::~BaseWDGDialog() {
  if (!dialog_ || callerOwned_) return;
  Wdg().dialogs.SetUserData(dialog_, nullptr);
  Wdg().dialogs.SetProcs(dialog_, nullptr, nullptr);
  Wdg().dialogs.Destroy(dialog_);
}

ItemId BaseWDGDialog::RunModal() { return Wdg().dialogs.RunModal(dialog_); }

WDGDialog BaseWDGDialog::Create(uint32_t options, HostModule module, ViewDoc document,
                                const char* name, int32_t layoutId, int32_t style) {
  if (!gUITCOREHFT) return nullptr;
  EnsureHostDialogToolkit();
  const DialogRequest request =
      RequestFor(options, module, name, layoutId, style, GetDialogParentWindow(document, style));
  dialog_ = Wdg().dialogs.Create(&request);
  ownedByDialog_ = dialog_ && !callerOwned_;
  return dialog_;
}

ItemId BaseWDGDialog::Modal(uint32_t options, HostModule module, ViewDoc document, const char* name,
                            int32_t layoutId, int32_t style) {
  if (!gUITCOREHFT) return 0;
  EnsureHostDialogToolkit();
  callerOwned_ = true;
  HostWindow parent = GetDialogParentWindow(document, kModalDialogStyle);
  if (UseSandboxDialogPath()) {
    return Create(options, module, document, name, layoutId, style) ? RunInSandbox() : 0;
  }
  const DialogRequest request = RequestFor(options, module, name, layoutId, style, parent);
  return Wdg().dialogs.RunModalFromLayout(&request, 0);
}

WDGItem BaseWDGDialog::FindItem(ItemId id) const { return Wdg().dialogs.FindItem(dialog_, id); }

uint32_t BaseWDGDialog::DialogInitProc(WDGDialog dialog) {
  BaseWDGDialog* object = ObjectOf(dialog);
  if (!object) return kWDGParameterError;
  object->dialog_ = dialog;
  // Before anything can fail: the object must hear of the dialog's end whatever becomes of Init.
  Wdg().dialogs.SetProcs(dialog, DialogNotifyProc, DialogDestroyProc);
  return ContainOr(kWDGParameterError, [object] {
    const uint32_t result = object->Init();
    object->initialised_ = true;
    return result;
  });
}

void BaseWDGDialog::DialogNotifyProc(WDGDialog dialog, const char* notifier) {
  BaseWDGDialog* object = ObjectOf(dialog);
  Contain([&] {
    if (object && object->initialised_) {
      object->Notify(notifier);
    } else {
      Wdg().dialogs.DefaultNotify(dialog, notifier);
    }
  });
}

void BaseWDGDialog::DialogDestroyProc(WDGDialog dialog) {
  BaseWDGDialog* object = ObjectOf(dialog);
  if (!object) return;
  Contain([object] { object->Destroy(); });
  object->dialog_ = nullptr;
  object->initialised_ = false;
  if (object->ownedByDialog_) delete object;
}

DialogRequest BaseWDGDialog::RequestFor(uint32_t options, HostModule module, const char* name,
                                        int32_t layoutId, int32_t style, HostWindow parent) {
  return {module, name ? name : "", layoutId, style, DialogInitProc, this, options, parent};
}

ItemId BaseWDGDialog::RunInSandbox() {
  const std::unique_ptr<WDGDialogRec, void (*)(WDGDialog)> dialog(dialog_, Wdg().dialogs.Destroy);
  HostWindow window = Wdg().dialogs.GetWindow(dialog_);
  SandboxEnableWindow(window, false);
  os::SetWindowProperty(window, kSandboxEnableProperty,
                        reinterpret_cast<void*>(&SandboxEnableCallbackProc));
  return RunModal();
}

}  // namespace veltr

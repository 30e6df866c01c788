#include "dialogs/environment.h"

#include <string>

#include "host/frame.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/win.h"
#include "platform/os/window.h"

namespace veltr {
namespace {

constexpr uint32_t kVersionWithRightToLeft = 0xA0000;
constexpr HostCharset kCharsetHebrew = 177;
constexpr HostCharset kCharsetArabic = 178;

// With this atom the sandbox finds a modal dialog its parent by itself.
constexpr char16_t kReparentingAtom[] = u"UseSandboxModalWndReparenting";

bool ReadFlag(const char* section, const char* key, bool fallback) {
  return gMorvViewHFT->preferences.GetBool(section, key, fallback);
}

// Null for none.
HostWindow WindowOf(ViewDoc document) {
  if (!gMorvViewHFT->views.IsValid(document)) return nullptr;
  return gMorvViewHFT->windows.GetDocumentWindow(gMorvViewHFT->views.GetDocument(document));
}

}  // namespace

const DialogServiceOps& DialogServices() { return gMorvViewUserInterfaceHFT->dialogServices; }

void EnsureHostDialogToolkit() {
  if (DialogServices().IsToolkitReady()) return;
  DialogServices().StartToolkit();
  DialogServices().StartToolkitTheme();
}

ViewDoc GetActiveDocument() { return gMorvViewHFT->views.GetActive(); }

Modality ModalityFromDialogStyle(int32_t style) {
  return (style >= 2 && style <= 5) || style == 7 ? Modality::kModeless : Modality::kModal;
}

HostWindow GetDialogParentWindow(ViewDoc document, int32_t style) {
  if (ModalityFromDialogStyle(style) == Modality::kModal) {
    if (UseSandboxDialogPath() && os::AtomExists(kReparentingAtom)) return nullptr;
    return gWinHFT->GetModalParent(document);
  }
  HostWindow window = WindowOf(document);
  return window ? window : gWinHFT->GetDefaultParent();
}

bool UseSandboxDialogPath() {
  return gMorvViewUserInterfaceHFT->features.IsSandboxed() &&
         DialogServices().UsesSandboxedDialogs();
}

void SandboxEnableWindow(HostWindow window, bool enable) {
  if (const SandboxWindows* sandbox = DialogServices().GetSandboxWindows()) {
    sandbox->Enable(window, enable);
  }
}

void SandboxEnableCallbackProc() { SandboxEnableWindow(nullptr, true); }

bool IsDialogAnalyticsEnabled() {
  static const bool enabled = ReadFlag("FeatureLockdown", "EnableWDGAnalytics", true) &&
                              ReadFlag("WDG", "EnableWDGAnalytics", false);
  return enabled;
}

void ReportDialogAnalyticsEvent(const char* action, const char* dialogName, const char* itemName) {
  Contain([&] {
    const std::string label = std::string(dialogName) + " " + itemName;
    DialogServices().RecordAnalytics("Dialog", action, label.c_str());
  });
}

bool IsRightToLeftUI() {
  static const auto* const table = static_cast<const MorvViewUserInterfaceTable*>(
      GetCoreToolTable("MorvViewUserInterface", kVersionWithRightToLeft));
  if (table) return table->dialogServices.IsRightToLeft();
  const HostCharset charset = gMorvViewHFT->locale.GetInterfaceEncoding();
  return charset == kCharsetHebrew || charset == kCharsetArabic;
}

bool IsAIActionsEnabled() { return ReadFlag("Vantrel", "AIActionsEnabled", false); }

}  // namespace veltr

// What kind of host a dialog finds itself in. Like all of this folder, main thread only.
#pragma once

#include "host/tables.h"
#include "platform/morvane/dialog_windows.h"
#include "platform/morvane/uit_core.h"

namespace veltr {

// The dialog manager. It exists wherever a dialog or an item does.
inline const UITCoreTable& Wdg() { return *gUITCOREHFT; }

const DialogServiceOps& DialogServices();

void EnsureHostDialogToolkit();

// Null when no document is open.
ViewDoc GetActiveDocument();

Modality ModalityFromDialogStyle(int32_t style);
// `document` may be null, and so may the result.
HostWindow GetDialogParentWindow(ViewDoc document, int32_t style);

bool UseSandboxDialogPath();
// These two do nothing outside of a sandbox. The second is a host callback.
void SandboxEnableWindow(HostWindow window, bool enable);
void SandboxEnableCallbackProc();

// Read once for the process.
bool IsDialogAnalyticsEnabled();
// A host callback.
void ReportDialogAnalyticsEvent(const char* action, const char* dialogName, const char* itemName);

bool IsRightToLeftUI();
bool IsAIActionsEnabled();

// For wherever the host wants a predicate.
inline QSBool AlwaysTrue() { return 1; }
inline bool AlwaysFalse() { return false; }

}  // namespace veltr

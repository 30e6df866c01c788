// What makes a dialog one of the application's windows, and the services that dialogs use.
#pragma once

#include "platform/morvane/types.h"

using WindowWrapper = struct WindowWrapperRec*;

enum class Modality : uint32_t { kUnknown = 0, kModeless = 2, kModal = 3 };

// The window over which the host has created a dialog's window, until the dialog has been placed.
inline constexpr char16_t kCreationParentProperty[] = u"WindowCreationParent";
// A QSProc that the host calls when it destroys the dialog's window.
inline constexpr char16_t kSandboxEnableProperty[] = u"SandboxEnableCallback";

struct WindowWrapperOps {
  // The caller releases the wrapper; the window stays its owner's. `owner` may be null.
  WindowWrapper (*New)(Modality modality, uint32_t flags, WindowWrapper owner,
                       ExtensionId extension, HostWindow window);
  void (*Release)(WindowWrapper wrapper);  // [never raises]
  void (*Show)(WindowWrapper wrapper);
  void (*Hide)(WindowWrapper wrapper);
  // Moves the window to where the host puts new windows.
  void (*Place)(WindowWrapper wrapper);
  void (*BringToFront)(WindowWrapper wrapper);
};

// True when the user wants the work in progress stopped.
using CancelProc = QSBool (*)(void* clientData);

struct AssistanceOps {
  // No flags are defined. Null is the table of contents.
  void (*ShowHelp)(uint32_t flags, const char* topic);
  // Null when nothing can be cancelled.
  CancelProc (*GetCancelProc)(void** clientData);
};

// A sandboxed host cannot reach the windows that lie outside of the sandbox by itself.
struct SandboxWindows {
  // Enables or disables those windows, on behalf of `dialog` if one is given. [never raises]
  void (*Enable)(HostWindow dialog, uint8_t enable);
};

struct DialogServiceOps {
  // No dialog or item can be created before the toolkit and then its theme have been started.
  QSBool (*IsToolkitReady)();
  void (*StartToolkit)();
  void (*StartToolkitTheme)();

  // A new wrapper's window may be docked into a document's.
  void (*SetDockable)(WindowWrapper wrapper, QSBool dockable);
  // Between these two the document, or for null the application, takes no input.
  void (*BeginModal)(WindowWrapper wrapper, ViewDoc document);
  void (*EndModal)(ViewDoc document);  // [never raises]

  QSBool (*UsesSandboxedDialogs)();
  // The record stays the host's; null outside of a sandbox. [never raises]
  const SandboxWindows* (*GetSandboxWindows)();

  QSBool (*IsDpiAware)();
  QSBool (*ScalesSystemControls)();
  // Only from version 0xA0000 of the table on.
  QSBool (*IsRightToLeft)();

  // [never raises]
  void (*RecordAnalytics)(const char* category, const char* action, const char* label);
};

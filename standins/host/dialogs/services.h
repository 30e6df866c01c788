// Window wrappers, modality, help, and what else the application does for a dialog.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/morvane/dialog_windows.h"
#include "standins/host/facility.h"

struct WindowWrapperRec {
  Modality modality;
  uint32_t flags;
  HostWindow window;
  bool dockable = true;
  bool shown = false;
  bool placedByHost = false;
};

namespace standin {

struct DialogServices : Facility<DialogServices> {
  // What kind of host this is.
  bool sandboxedDialogs = true;  // Counts only in a sandbox.
  bool scalesControls = false;
  bool rightToLeft = false;

  bool toolkitStarted = false;
  bool toolkitReady = false;
  Loans<WindowWrapperRec> wrappers;
  WindowWrapper frontWrapper = nullptr;
  std::multiset<ViewDoc> blockedDocuments;  // Null is the application.
  bool outerWindowsEnabled = true;

  std::vector<std::string> helpShown;
  bool cancelRequested = false;
};

extern const WindowWrapperOps kWindowWrapperOps;
extern const AssistanceOps kAssistanceOps;
extern const DialogServiceOps kDialogServiceOps;

}  // namespace standin

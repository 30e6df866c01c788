#pragma once

#include <map>

#include "platform/morvane/morv_view.h"
#include "platform/morvane/win.h"
#include "standins/host/facility.h"

namespace standin {

// The host opens no windows by itself. Whoever runs it puts them here, and keeps them alive.
struct Windows : Facility<Windows> {
  HostWindow application = nullptr;
  std::map<PDDoc, HostWindow> documents;
};

extern const WindowOps kWindowOps;
extern const WinTable kWin;

}  // namespace standin

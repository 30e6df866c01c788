// The "Win" and "WinPrivate" tables: the host as a Windows application.
#pragma once

#include "platform/morvane/types.h"

// The windows stay the host's, and are null while it has none.
struct WinTable {
  // What a modal dialog about `document`, which may be null, stands over.
  HostWindow (*GetModalParent)(ViewDoc document);
  HostWindow (*GetDefaultParent)();
};

struct WinPrivateTable {
  // The module with the resources of `plugin` in the interface language, for that release of the
  // plug-in; null when none is installed. It stays loaded as long as the host lives.
  HostModule (*LoadLanguageModule)(HostModule plugin, uint32_t major, uint32_t minor,
                                   uint32_t revision);
};

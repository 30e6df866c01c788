// The host's side of a plug-in's resources: string dictionaries and language modules.
//
// A module's string dictionaries are its "ZDCT" resources 10001 and 10000, searched in this order.
// Each is UTF-8 text with one entry to a line, and "#" before a comment:
//
//   KEY "text, with \r, \n, \" and \\ as escapes"
//
// The module for another language lies beside the plug-in and has the language's code behind its
// name, as in VELTR_DEU.dll.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/uit_core.h"
#include "platform/morvane/win.h"
#include "platform/os/module.h"
#include "standins/host/facility.h"

namespace standin {

struct Resources : Facility<Resources> {
  HostModule context = nullptr;
  std::list<os::SharedLibrary> languageModules;
};

// In UTF-8.
std::optional<std::string> FindDictionaryString(HostModule module, std::string_view key);

extern const DictionaryOps kDictionaryOps;
extern const ResourceContextOps kResourceContextOps;
extern const WinPrivateTable kWinPrivate;

}  // namespace standin

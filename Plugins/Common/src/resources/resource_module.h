// The module that our strings and layouts come from. Main thread only.
#pragma once

#include "platform/morvane/types.h"

namespace veltr {

// Chooses, once, the host's module for its language, or else the plug-in's own. False when the
// plug-in's file name cannot be read; nothing is chosen then.
bool LoadLanguageResourceModule();

// Null before the choice.
HostModule GetResourceModule();

// The module in which a lookup would search now.
HostModule CurrentResourceContext();

// Has the host's dialog manager search `module` for the life of a scope. Null is the chosen
// module, or the plug-in's own before the choice.
class StWDGResourceContext {
 public:
  explicit StWDGResourceContext(HostModule module = nullptr);
  StWDGResourceContext(const StWDGResourceContext&) = delete;
  StWDGResourceContext& operator=(const StWDGResourceContext&) = delete;
  virtual ~StWDGResourceContext();

 private:
  HostModule module_;
  HostModule previous_;
};

}  // namespace veltr

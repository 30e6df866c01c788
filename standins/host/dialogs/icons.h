#pragma once

#include <list>
#include <map>
#include <string>

#include "platform/morvane/icon.h"
#include "standins/host/facility.h"

// Images are kept as they come, and never decoded.
struct IconBundleRec {
  IconBundleKind kind = IconBundleKind::kImages;
  std::map<IconState, std::string> images;
};

namespace standin {

// Every icon is shown in this size, in logical pixels.
inline constexpr IconSize kIconSize = {18, 16};

struct Icons : Facility<Icons> {
  std::map<std::string, IconBundleRec> own;  // Whoever runs the host puts them here.
  std::list<IconBundleRec> made;
  IconProviderProc provider = nullptr;
};

extern const IconBundleOps kIconBundleOps;
extern const IconOps kIconOps;

}  // namespace standin

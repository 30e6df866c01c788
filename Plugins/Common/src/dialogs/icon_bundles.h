// Icon bundles from the plug-in's image resources. A failure is a null result.
#pragma once

#include <cstdint>

#include "platform/morvane/icon.h"

namespace veltr {

// As in "A12_Lock.pdf".
bool IsHostIconName(const char* name);

// The icon provider of our dialogs. A name such as "lockN.png", "lockD.png" or "lockH.png" stands
// for all three. Whatever a name gives the first time, it gives for the life of the process.
IconBundle GetIconBundleByName(const char* name);

// One of the host's icons or one of ours.
IconBundle ResolveIconName(const char* name);

// The images that are found take the states in turn. A name with ".bundle" in it is the last that
// is read. Any name may be empty or null.
IconBundle CreateIconBundleFromNames(const char* normal, const char* disabled,
                                     const char* highlighted);
// 0 is no image. Every other id must be found.
IconBundle CreateIconBundleFromIds(IconBundleKind kind, uint16_t normal, uint16_t disabled,
                                   uint16_t highlighted);

}  // namespace veltr

#pragma once

#include <string>
#include <vector>

#include "platform/morvane/morv_view_user_interface.h"
#include "standins/host/facility.h"

namespace standin {

// What plug-ins have reported, oldest first.
struct Events : Facility<Events> {
  std::vector<std::string> recorded;    // Each as "section/name=value".
  std::vector<std::string> fileEvents;  // The JSON text of each.
};

extern const EventOps kEventOps;

}  // namespace standin

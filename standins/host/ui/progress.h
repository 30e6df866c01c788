#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/morvane/progress.h"
#include "standins/host/facility.h"

namespace standin {

struct ProgressState {
  bool running = false;
  std::string text;  // UTF-8
  uint32_t value = 0;
  uint32_t duration = 0;

  bool operator==(const ProgressState&) const = default;
};

struct Progress : Facility<Progress> {
  // A plug-in that gets a monitor slows down for the user to read it, so none is offered unasked.
  bool offered = false;

  ProgressState state;
  // What the user has seen: the state after each change, from a beginning to its end.
  std::vector<ProgressState> shown;
  std::function<void(const ProgressState&)> onShow;
};

extern const ProgressOps kProgressOps;

}  // namespace standin

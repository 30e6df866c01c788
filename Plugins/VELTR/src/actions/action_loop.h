// Carries out on a document what the policy asks for a change of its label. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/morvane/types.h"

namespace veltr {

class ActionLoop {
 public:
  // Runs a list that the broker has computed, and answers one of the action loop's result codes.
  static int32_t ApplyActionsFromJson(ViewDoc view, const std::string& actionList) noexcept;
};

}  // namespace veltr

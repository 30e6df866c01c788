// Carries out on a document what the policy asks for a change of its label. Main thread only.
//
// A change that the user may not make leaves the document as it is. When an action fails, those
// before it stay done.
#pragma once

#include <string>

#include "actions/executors.h"
#include "model/action_passes.h"
#include "model/execution_state.h"
#include "platform/morvane/types.h"

namespace veltr {

// Both forms take the maker of the security data that a protection needs.
class ActionLoop {
 public:
  ActionLoop() = delete;

  // Holds the conversation with the policy engine in this process, and keeps `options` up to date.
  // An SDK error is kActionLoopMipError; other exceptions pass.
  static ActionLoopResult ComputeActionLoop(ViewDoc view, ExecutionStateOptions& options,
                                            const std::string& userId, const std::string& engineId,
                                            const std::string& justification,
                                            SecurityDataFactory newSecurityData);

  // Runs a list that the broker has computed, in its order. Any error is kActionLoopMipError.
  static ActionLoopResult ApplyActionsFromJson(ViewDoc view, const std::string& actionList,
                                               SecurityDataFactory newSecurityData) noexcept;
};

}  // namespace veltr

// The conversation with the policy engine that a label change takes. The in-process action loop
// and the broker both hold it here: one carries each record out, the other lists it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/action_data.h"
#include "model/execution_state.h"
#include "platform/mipns/action.h"
#include "platform/mipns/policy_engine.h"

namespace veltr {

// The numbers travel over the broker's pipe.
enum ActionLoopResult : int32_t {
  kActionLoopSucceeded = 0,
  kActionLoopMipError = 1,
  kJustificationRequired = 2,  // the label is being lowered, and no justification was given
  kEncryptFailed = 3,
  kAdhocRightsRequired = 4,  // the label has user-defined permissions, and the store holds none
};

// Lower runs first: what can still refuse the change comes before what alters the document.
int32_t GetActionPriority(uint32_t type);
bool CompareActionPriority(const mipns::Action& a, const mipns::Action& b);

// Gets a record of the class that its type calls for. Any other answer than kActionLoopSucceeded
// ends the change.
using ActionExecutor = std::function<ActionLoopResult(const ActionData& record)>;

// Asks the engine for actions, hands each to `execute` by priority and brings `options` up to date
// with it, until the engine wants nothing more. Justification is settled here and never reaches
// the executor. Ad-hoc protection takes the rights of the ad-hoc store; emptying that is left to
// the executor. Exceptions pass.
//
// A list that takes the protection off is first put to `mayUnprotect`, if there is one. A no ends
// the change with kActionLoopMipError, and so does an engine that is not content after 32 passes.
ActionLoopResult RunActionPasses(const mipns::PolicyEngine& engine, ExecutionStateOptions& options,
                                 const std::string& justification, const ActionExecutor& execute,
                                 const std::function<bool()>& mayUnprotect = {});

}  // namespace veltr

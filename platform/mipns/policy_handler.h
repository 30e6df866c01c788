#pragma once

#include <memory>
#include <vector>

#include "platform/mipns/action.h"
#include "platform/mipns/execution_state.h"
#include "platform/mipns/label.h"

namespace mipns {

// Answers questions about a document from its engine's policy. It may outlive the engine.
class PolicyHandler {
 public:
  virtual ~PolicyHandler() = default;

  // The label that the state's metadata names; null when it names none that the policy knows.
  virtual std::shared_ptr<ContentLabel> GetContentLabel(const ExecutionState& state) const = 0;

  // What is left to do, in no particular order. Carry it out, make the state show that, and ask
  // again until nothing is left. While a justification is owed, kActionJustify comes alone.
  // Throws kBadInput for a label that cannot be applied, or that needs an unsupported action.
  virtual std::vector<Action> ComputeActions(const ExecutionState& state) const = 0;

  // Tells the SDK that the document now is as the state shows it.
  virtual void NotifyCommittedActions(const ExecutionState& state) const = 0;
};

}  // namespace mipns

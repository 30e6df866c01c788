/*
 * Carries out a label change as a dialogue with the policy engine. Each pass builds a state from
 * `options`, asks the handler which actions are still due, sorts them and runs them through
 * `execute`. RunAction also writes changes of metadata, protection and justification back to
 * `options`, which is how the next pass learns of them. The loop ends when no action is left, at
 * the first result other than success, or when the passes run out. A removal of protection is only
 * noted on the way and executed at the end.
 */
#include "model/action_passes.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace veltr {
namespace {

constexpr int kMaxPasses = 32;

template <typename Record>
Record MarkingRecord(const mipns::Action& action) {
  // The detail must hold the alternative that belongs to the action's type; std::get throws
  // std::bad_variant_access if it does not.
  const auto& marking = std::get<mipns::Marking>(action.detail);
  return Record(action.type, marking.placement, marking.text, marking.fontName, marking.fontSize,
                marking.fontColor);
}

MetaDataActionData ChangeMetadata(const mipns::Action& action, ExecutionStateOptions& options) {
  const auto& change = std::get<mipns::MetadataChange>(action.detail);
  // The options hold only label metadata, and the engine replaces that as a whole.
  if (!change.namesToRemove.empty()) options.metadata.clear();
  MetaDataActionData::Entries additions;
  for (const mipns::MetadataEntry& entry : change.entriesToAdd) {
    options.metadata.try_emplace(entry.key, entry.value);
    additions.emplace_back(entry.key, entry.value);
  }
  return {action.type, std::move(additions), change.namesToRemove};
}

ActionLoopResult RunAction(const mipns::Action& action, ExecutionStateOptions& options,
                           const std::string& justification, const ActionExecutor& execute) {
  switch (action.type) {
    case mipns::kActionJustify:
      if (justification.empty()) return kJustificationRequired;
      options.downgradeJustified = true;
      options.justification = justification;
      return kActionLoopSucceeded;
    case mipns::kActionProtectAdhoc:
      options.adhocRights = GetAdhocRightsStore().rights;
      // Without rights the change stops here and the caller learns what is lacking, instead of a
      // protection being made that names nobody.
      if (options.adhocRights.empty()) return kAdhocRightsRequired;
      return execute(EncryptActionData(action.type, options.adhocRights,
                                       CollectLabelNameChain(options.newLabel)));
    case mipns::kActionProtectByTemplate:
      options.templateId = std::get<mipns::TemplateProtection>(action.detail).templateId;
      return execute(EncryptActionData(action.type, options.templateId,
                                       CollectLabelNameChain(options.newLabel)));
    case mipns::kActionMetadata: return execute(ChangeMetadata(action, options));
    case mipns::kActionAddHeader: return execute(MarkingRecord<HeaderActionData>(action));
    case mipns::kActionAddFooter: return execute(MarkingRecord<FooterActionData>(action));
    case mipns::kActionAddWatermark: return execute(MarkingRecord<WatermarkActionData>(action));
    // Only the state changes here: the next pass sees no template id, while the document itself is
    // still protected.
    case mipns::kActionRemoveProtection: options.templateId.clear(); break;  // Executed last.
    case mipns::kActionRemoveHeader:
    case mipns::kActionRemoveFooter:
    case mipns::kActionRemoveWatermark: return execute(RemovalActionData(action.type));
  }
  // A type without a case counts as done. Should the engine go on asking for it, the limit on
  // passes ends the loop.
  return kActionLoopSucceeded;
}

bool Contains(const std::vector<mipns::Action>& actions, uint32_t type) {
  return std::any_of(actions.begin(), actions.end(),
                     [type](const mipns::Action& action) { return action.type == type; });
}

}  // namespace

int32_t GetActionPriority(uint32_t type) {
  constexpr int32_t kLast = 10;
  switch (type) {
    // The justification goes first, so that a missing one ends the pass before `execute` has
    // changed anything in it.
    case mipns::kActionJustify: return 0;
    case mipns::kActionProtectByTemplate: return 1;
    case mipns::kActionProtectAdhoc: return 2;
    default: return kLast;
  }
}

bool CompareActionPriority(const mipns::Action& a, const mipns::Action& b) {
  return GetActionPriority(a.type) < GetActionPriority(b.type);
}

ActionLoopResult RunActionPasses(const mipns::PolicyEngine& engine, ExecutionStateOptions& options,
                                 const std::string& justification, const ActionExecutor& execute,
                                 const std::function<bool()>& mayUnprotect) {
  const auto handler = engine.CreatePolicyHandler(options.auditFlag, true);
  if (!handler) return kActionLoopMipError;
  // The protection comes off last of all, so that a change that fails anywhere leaves it on.
  bool unprotects = false;
  for (int passes = 0;; ++passes) {
    const ExecutionStateImplNS::ExecutionStateImpl state(options);
    std::vector<mipns::Action> actions = handler->ComputeActions(state);
    if (actions.empty()) {
      if (options.auditFlag) handler->NotifyCommittedActions(state);
      return unprotects ? execute(RemovalActionData(mipns::kActionRemoveProtection))
                        : kActionLoopSucceeded;
    }
    // Stands after the check for an empty answer: 32 passes may run actions, and a 33rd answer may
    // still end the change well if it is empty.
    if (passes == kMaxPasses) return kActionLoopMipError;

    if (Contains(actions, mipns::kActionRemoveProtection)) {
      // Asked before the actions of this pass run, so a refusal comes before any of them. An empty
      // function means that there is nothing to ask.
      if (mayUnprotect && !mayUnprotect()) return kActionLoopMipError;
      unprotects = true;
    }
    // Has to follow the check for a removal: when one pass holds both a removal and a new
    // protection, the flag ends up false and nothing is taken off at the end. A removal in a later
    // pass sets it again.
    if (Contains(actions, mipns::kActionProtectByTemplate) ||
        Contains(actions, mipns::kActionProtectAdhoc)) {
      unprotects = false;  // The new protection takes the place of the old.
    }
    // Stable, because markings and metadata share the last priority and must keep the engine's
    // order. Metadata, header, justification is run as justification, metadata, header.
    std::stable_sort(actions.begin(), actions.end(), CompareActionPriority);
    for (const mipns::Action& action : actions) {
      const ActionLoopResult result = RunAction(action, options, justification, execute);
      if (result != kActionLoopSucceeded) return result;
    }
  }
}

}  // namespace veltr

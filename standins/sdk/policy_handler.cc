#include "standins/sdk/policy_handler.h"

#include <optional>
#include <utility>

#include "standins/sdk/errors.h"
#include "standins/sdk/label_metadata.h"

namespace standin::sdk {
namespace {

using mipns::Action;

struct MarkingKind {
  std::optional<mipns::Marking> LabelDefinition::*marking;
  mipns::ActionType add;
  mipns::ActionType remove;
};

constexpr MarkingKind kMarkingKinds[] = {
    {&LabelDefinition::header, mipns::kActionAddHeader, mipns::kActionRemoveHeader},
    {&LabelDefinition::footer, mipns::kActionAddFooter, mipns::kActionRemoveFooter},
    {&LabelDefinition::watermark, mipns::kActionAddWatermark, mipns::kActionRemoveWatermark},
};

constexpr uint32_t kProtectingEffects =
    mipns::kActionProtectAdhoc | mipns::kActionProtectByTemplate;

// The actions with which a label marks and protects.
uint32_t EffectsOf(const LabelDefinition& label) {
  uint32_t effects = 0;
  for (const MarkingKind& kind : kMarkingKinds) {
    if (label.*kind.marking) effects |= kind.add;
  }
  if (!label.templateId.empty()) effects |= mipns::kActionProtectByTemplate;
  if (label.userDefinedPermissions) effects |= mipns::kActionProtectAdhoc;
  return effects;
}

// A document as its state shows it.
struct Document {
  LabelMetadata metadata;
  // The most sensitive of its labels that the policy knows.
  const LabelDefinition* label = nullptr;
  // Of all its labels. Markings leave no other trace in the state, and neither does ad-hoc
  // protection when the client knows only of templates.
  uint32_t effects = 0;
  std::string templateId;
  bool customProtection = false;
};

Document Inspect(const LabelTree& tree, const mipns::ExecutionState& state) {
  Document document;
  document.metadata = ReadLabelMetadata(state);
  for (const LabelMetadata::Enabled& enabled : document.metadata.labels) {
    document.effects |= enabled.effects;
    const LabelDefinition* const label = tree.FindDefinition(enabled.labelId);
    if (!label) continue;
    document.effects |= EffectsOf(*label);
    if (!document.label || label->sensitivity > document.label->sensitivity) document.label = label;
  }
  if (const auto descriptor = state.GetProtectionDescriptor()) {
    document.templateId = descriptor->GetTemplateId();
    document.customProtection = descriptor->GetProtectionType() == mipns::ProtectionType::kCustom;
  }
  return document;
}

// Null when the label is to come off.
const LabelDefinition* WantedLabel(const LabelTree& tree, const mipns::ExecutionState& state) {
  const std::shared_ptr<const mipns::Label> label = state.GetNewLabel();
  if (!label) return nullptr;
  // The label may stem from an engine with an older policy.
  const LabelDefinition* const wanted = tree.FindDefinition(label->id);
  if (!wanted) Throw(ErrorType::kBadInput, "The label is not in the policy.");
  if (!wanted->children.empty()) {
    Throw(ErrorType::kBadInput, "The label only groups others and cannot be applied.");
  }
  return wanted;
}

bool IsDowngrade(const Document& document, const LabelDefinition* wanted) {
  return document.label && (!wanted || wanted->sensitivity < document.label->sensitivity);
}

std::optional<Action> PlanProtection(const Document& document, const LabelDefinition* wanted) {
  if (wanted && wanted->userDefinedPermissions) {
    // Also under the same label: that is how its permissions are edited.
    if (document.customProtection) return std::nullopt;
    return Action{mipns::kActionProtectAdhoc};
  }
  if (wanted && !wanted->templateId.empty()) {
    if (document.templateId == wanted->templateId) return std::nullopt;
    return Action{mipns::kActionProtectByTemplate, mipns::TemplateProtection{wanted->templateId}};
  }
  if (document.customProtection || !document.templateId.empty() ||
      (document.effects & kProtectingEffects) != 0) {
    return Action{mipns::kActionRemoveProtection};
  }
  return std::nullopt;
}

bool IsMetadataUpToDate(const LabelMetadata& metadata, const LabelDefinition* wanted) {
  if (!wanted) return metadata.keys.empty();
  return metadata.labels.size() == 1 && metadata.labels[0].labelId == wanted->id &&
         metadata.labels[0].effects == EffectsOf(*wanted);
}

// The markings change together with the metadata, which is their only record.
std::vector<Action> PlanRelabelling(const LabelTree& tree, const Document& document,
                                    const LabelDefinition* wanted) {
  if (IsMetadataUpToDate(document.metadata, wanted)) return {};

  std::vector<Action> actions;
  for (const MarkingKind& kind : kMarkingKinds) {
    // Never both: the client may carry them out in either order.
    if (wanted && wanted->*kind.marking) {
      actions.push_back({kind.add, *(wanted->*kind.marking)});
    } else if ((document.effects & kind.add) != 0) {
      actions.push_back({kind.remove});
    }
  }
  mipns::MetadataChange change{document.metadata.keys, {}};
  if (wanted)
    change.entriesToAdd = WriteLabelMetadata(tree.TenantId(), *wanted, EffectsOf(*wanted));
  actions.push_back({mipns::kActionMetadata, std::move(change)});
  return actions;
}

std::vector<Action> Plan(const LabelTree& tree, const mipns::ExecutionState& state) {
  const LabelDefinition* const wanted = WantedLabel(tree, state);
  const Document document = Inspect(tree, state);
  if (tree.Policy().justificationRequired && IsDowngrade(document, wanted) &&
      !state.IsDowngradeJustified().first) {
    return {{mipns::kActionJustify}};
  }
  std::vector<Action> actions = PlanRelabelling(tree, document, wanted);
  if (const std::optional<Action> action = PlanProtection(document, wanted)) {
    actions.push_back(*action);
  }
  return actions;
}

class TenantPolicyHandler final : public mipns::PolicyHandler {
 public:
  explicit TenantPolicyHandler(std::shared_ptr<const LabelTree> tree) : tree_(std::move(tree)) {}

  std::shared_ptr<mipns::ContentLabel> GetContentLabel(
      const mipns::ExecutionState& state) const override {
    CountCall();
    const LabelDefinition* const label = Inspect(*tree_, state).label;
    if (!label) return nullptr;
    return std::make_shared<mipns::ContentLabel>(mipns::ContentLabel{tree_->FindLabel(label->id)});
  }

  std::vector<Action> ComputeActions(const mipns::ExecutionState& state) const override {
    CountCall();
    std::vector<Action> actions = Plan(*tree_, state);
    for (const Action& action : actions) {
      if ((state.GetSupportedActions() & action.type) == 0) {
        Throw(ErrorType::kBadInput, "The label needs an action that the application lacks.");
      }
    }
    return actions;
  }

  // The stand-in tenant keeps no audit log.
  void NotifyCommittedActions(const mipns::ExecutionState& /*state*/) const override {
    CountCall();
  }

 private:
  std::shared_ptr<const LabelTree> tree_;
};

}  // namespace

std::shared_ptr<mipns::PolicyHandler> NewPolicyHandler(std::shared_ptr<const LabelTree> tree) {
  return std::make_shared<TenantPolicyHandler>(std::move(tree));
}

}  // namespace standin::sdk

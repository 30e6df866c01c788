/*
 * Builds the labels that clients see from the definitions in a tenant's policy, with an index by
 * id. The constructor does all the work through Build, and the lookups afterwards only read.
 */
#include "standins/sdk/label_tree.h"

#include <algorithm>

namespace standin::sdk {

// Build walks the copy in policy_, not the tenant's own, as the index keeps pointers to the
// definitions. It also fills entries_, so both members must stay declared before topLevel_.
LabelTree::LabelTree(const Tenant& tenant)
    : tenantId_(tenant.id), policy_(tenant.policy), topLevel_(Build(policy_.labels, nullptr)) {}

std::shared_ptr<const mipns::Label> LabelTree::FindLabel(std::string_view id) const {
  const auto entry = entries_.find(id);
  return entry == entries_.end() ? nullptr : entry->second.label;
}

// The pointer leads into policy_ and is valid only while the tree lives.
const LabelDefinition* LabelTree::FindDefinition(std::string_view id) const {
  const auto entry = entries_.find(id);
  return entry == entries_.end() ? nullptr : entry->second.definition;
}

LabelTree::Labels LabelTree::Build(const std::vector<LabelDefinition>& definitions,
                                   const std::shared_ptr<const mipns::Label>& parent) {
  Labels labels;
  for (const LabelDefinition& definition : definitions) {
    const auto label =
        std::make_shared<mipns::Label>(mipns::Label{.id = definition.id,
                                                    .name = definition.name,
                                                    .tooltip = definition.tooltip,
                                                    .color = definition.color,
                                                    .sensitivity = definition.sensitivity,
                                                    .parent = parent,
                                                    .children = {}});
    // The children need their parent's pointer, so they are added once the label exists.
    label->children = Build(definition.children, label);
    // If an id occurs twice, the later entry replaces the earlier one, and a label is entered
    // after its children.
    entries_[definition.id] = {label, &definition};
    labels.push_back(label);
  }
  // Labels of equal sensitivity keep the order of the policy.
  std::stable_sort(labels.begin(), labels.end(), [](const auto& first, const auto& second) {
    return first->sensitivity < second->sensitivity;
  });
  return labels;
}

}  // namespace standin::sdk

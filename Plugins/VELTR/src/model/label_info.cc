/*
 * Flattens a label tree into a list by recursion, and climbs the parent links to name a label with
 * its ancestors.
 */
#include "model/label_info.h"

#include <utility>

namespace veltr {

void LabelToLabelInfo(const mipns::Label& label, std::vector<LabelInfo>& list, uint16_t hasParent) {
  LabelInfo info{label.id,          label.name, label.tooltip, hasParent, label.color,
                 label.sensitivity, {}};
  for (const auto& child : label.children) info.childrenIDs.push_back(child->id);
  list.push_back(std::move(info));
  for (const auto& child : label.children) LabelToLabelInfo(*child, list, 1);
}

LabelNameChain CollectLabelNameChain(std::shared_ptr<const mipns::Label> label) {
  LabelNameChain chain;
  // `lock()` gives null for a parent that no longer exists just as for no parent, so either ends
  // the walk.
  for (; label; label = label->parent.lock()) chain.push_front(label->name);
  return chain;
}

}  // namespace veltr

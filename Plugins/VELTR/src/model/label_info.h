// Sensitivity labels as the services list and name them.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/mipns/label.h"

namespace veltr {

struct LabelInfo {
  std::string id;
  std::string name;
  std::string description;
  uint16_t hasParent = 0;
  std::string color;
  int32_t sensitivity = 0;
  std::list<std::string> childrenIDs;

  bool operator==(const LabelInfo&) const = default;
};

// Display names, the top-level ancestor's first and the label's own last.
using LabelNameChain = std::list<std::string>;

// Appends the label and then, depth first, its sub-labels.
void LabelToLabelInfo(const mipns::Label& label, std::vector<LabelInfo>& list, uint16_t hasParent);

// Empty for a null label.
LabelNameChain CollectLabelNameChain(std::shared_ptr<const mipns::Label> label);

}  // namespace veltr

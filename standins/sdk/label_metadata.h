// How a document's metadata names its label: by the entries "MSIP_Label_<id>_<field>".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mipns/execution_state.h"
#include "standins/tenant/tenant.h"

namespace standin::sdk {

struct LabelMetadata {
  struct Enabled {
    std::string labelId;
    // The ActionType bits with which the label marked and protected the document. They tell what
    // to take off again, also after the policy has changed or forgotten the label.
    uint32_t effects;
  };

  std::vector<std::string> keys;
  // One at the most, unless a label was applied by a client that did not show the earlier one.
  std::vector<Enabled> labels;
};

LabelMetadata ReadLabelMetadata(const mipns::ExecutionState& state);

std::vector<mipns::MetadataEntry> WriteLabelMetadata(const std::string& tenantId,
                                                     const LabelDefinition& label,
                                                     uint32_t effects);

}  // namespace standin::sdk

/*
 * Reads the enabled labels from a document's metadata and builds the entries that record one. Both
 * directions form their keys with Key. Reading collects the entries in a map first, so a label's
 * effects are found whatever order the entries came in.
 */
#include "standins/sdk/label_metadata.h"

#include <charconv>
#include <map>
#include <string_view>

namespace standin::sdk {
namespace {

constexpr std::string_view kPrefix = "MSIP_Label_";
constexpr std::string_view kEnabled = "_Enabled";
constexpr std::string_view kName = "_Name";
constexpr std::string_view kTenant = "_Tenant";
constexpr std::string_view kEffects = "_Effects";
constexpr char kTrue[] = "true";

std::string Key(std::string_view labelId, std::string_view field) {
  return std::string(kPrefix).append(labelId).append(field);
}

}  // namespace

LabelMetadata ReadLabelMetadata(const mipns::ExecutionState& state) {
  std::map<std::string, std::string> values;
  for (const mipns::MetadataEntry& entry : state.GetContentMetadata({}, {std::string(kPrefix)})) {
    // The substr below relies on the prefix being there. If a key occurs twice, its last value
    // counts.
    if (entry.key.starts_with(kPrefix)) values[entry.key] = entry.value;
  }

  LabelMetadata metadata;
  for (const auto& [key, value] : values) {
    metadata.keys.push_back(key);
    const std::string_view rest = std::string_view(key).substr(kPrefix.size());
    // Only the exact text "true" enables a label, but the keys of others are listed too.
    if (!rest.ends_with(kEnabled) || value != kTrue) continue;

    // From MSIP_Label_42_Enabled the rest is 42_Enabled. Its 10 characters less the 8 of the
    // suffix leave 42.
    LabelMetadata::Enabled label{std::string(rest.substr(0, rest.size() - kEnabled.size())), 0};
    if (const auto effects = values.find(Key(label.labelId, kEffects)); effects != values.end()) {
      const std::string& digits = effects->second;
      // Text that does not start with a number, or one too large for 32 bits, leaves the effects
      // at 0.
      std::from_chars(digits.data(), digits.data() + digits.size(), label.effects);
    }
    metadata.labels.push_back(label);
  }
  return metadata;
}

std::vector<mipns::MetadataEntry> WriteLabelMetadata(const std::string& tenantId,
                                                     const LabelDefinition& label,
                                                     uint32_t effects) {
  return {{Key(label.id, kEnabled), kTrue},
          {Key(label.id, kName), label.name},
          {Key(label.id, kTenant), tenantId},
          {Key(label.id, kEffects), std::to_string(effects)}};
}

}  // namespace standin::sdk

/*
 * Answers the policy engine's questions about a document from one fixed set of fields. The state
 * works in one of two modes, chosen by the constructor: built from options it describes a wanted
 * label change, built from metadata, descriptor and label it describes what a document carries.
 * The getters for label, metadata and protection switch on useOptions; the others read the options
 * in both modes and so give the defaults in the second.
 */
#include "model/execution_state.h"

#include <algorithm>

#include "model/protection_descriptor.h"

namespace veltr {

const std::string& GetFileContentFormat() {
  static const std::string format = "file";
  return format;
}

ExecutionStateOptions MakeLabelChangeOptions(std::shared_ptr<const mipns::Label> newLabel,
                                             std::string contentIdentifier,
                                             const std::vector<mipns::MetadataEntry>& metadata,
                                             std::string templateId) {
  ExecutionStateOptions options;
  for (const mipns::MetadataEntry& entry : metadata) options.metadata[entry.key] = entry.value;
  options.newLabel = std::move(newLabel);
  options.contentIdentifier = std::move(contentIdentifier);
  options.templateId = std::move(templateId);
  return options;
}

namespace ExecutionStateImplNS {

// The initialisers follow the order in which Fields declares its members, so a new field must be
// added in the same place here and in the other constructor.
ExecutionStateImpl::ExecutionStateImpl(ExecutionStateOptions options)
    : fields_{{}, {}, {}, std::move(options), /*useOptions=*/true} {}

ExecutionStateImpl::ExecutionStateImpl(std::vector<mipns::MetadataEntry> metadataEntries,
                                       std::shared_ptr<mipns::ProtectionDescriptor> descriptor,
                                       std::shared_ptr<const mipns::Label> label)
    : fields_{std::move(metadataEntries),
              std::move(descriptor),
              std::move(label),
              {},
              /*useOptions=*/false} {}

std::shared_ptr<const mipns::Label> ExecutionStateImpl::GetNewLabel() const {
  return fields_.useOptions ? fields_.options.newLabel : fields_.label;
}

std::pair<bool, std::string> ExecutionStateImpl::IsDowngradeJustified() const {
  return {fields_.options.downgradeJustified, fields_.options.justification};
}

mipns::AssignmentMethod ExecutionStateImpl::GetNewLabelAssignmentMethod() const {
  return fields_.options.assignmentMethod;
}

std::vector<mipns::MetadataEntry> ExecutionStateImpl::GetContentMetadata(
    const std::vector<std::string>& names, const std::vector<std::string>& namePrefixes) const {
  // The stored entries go back whole in this mode; the names and prefixes asked for are not
  // applied.
  if (!fields_.useOptions) return fields_.metadataEntries;

  const auto isWanted = [&](const std::string& name) {
    // A name counts when it equals one of `names` or begins with one of the prefixes. With both
    // lists empty nothing is returned.
    return std::find(names.begin(), names.end(), name) != names.end() ||
           std::any_of(namePrefixes.begin(), namePrefixes.end(),
                       [&](const std::string& prefix) { return name.starts_with(prefix); });
  };
  std::vector<mipns::MetadataEntry> entries;
  // The map is unordered, so the entries come in no particular order.
  for (const auto& [name, value] : fields_.options.metadata) {
    if (isWanted(name)) entries.push_back({name, value});
  }
  return entries;
}

std::shared_ptr<mipns::ProtectionDescriptor> ExecutionStateImpl::GetProtectionDescriptor() const {
  using ProtectionDescriptorImplNS::ProtectionDescriptorImpl;
  if (!fields_.useOptions) return fields_.descriptor;
  // Ad-hoc rights take precedence over the template id, which counts only when there are none.
  // Each call in this mode makes a new descriptor.
  if (fields_.options.adhocRights.empty()) {
    return std::make_shared<ProtectionDescriptorImpl>(fields_.options.templateId);
  }
  return std::make_shared<ProtectionDescriptorImpl>(fields_.options.adhocRights,
                                                    GetAdhocRightsStore().expiry);
}

}  // namespace ExecutionStateImplNS
}  // namespace veltr

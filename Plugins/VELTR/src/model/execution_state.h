// A document, and the change that is wanted of it, as the policy engine sees them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/user_rights.h"
#include "platform/mipns/action.h"
#include "platform/mipns/execution_state.h"

namespace veltr {

// The content format of every document: "file".
const std::string& GetFileContentFormat();

inline constexpr uint32_t kSupportedActions =
    mipns::kActionAddFooter | mipns::kActionAddHeader | mipns::kActionAddWatermark |
    mipns::kActionJustify | mipns::kActionMetadata | mipns::kActionProtectAdhoc |
    mipns::kActionProtectByTemplate | mipns::kActionRemoveFooter | mipns::kActionRemoveHeader |
    mipns::kActionRemoveProtection | mipns::kActionRemoveWatermark;

struct ExecutionStateOptions {
  std::unordered_map<std::string, std::string> metadata;  // the present label metadata
  std::shared_ptr<const mipns::Label> newLabel;           // null to take the label off
  std::string contentIdentifier;
  mipns::DataState dataState = mipns::DataState::kInUse;
  mipns::AssignmentMethod assignmentMethod = mipns::AssignmentMethod::kByUser;
  bool downgradeJustified = false;
  std::string justification;
  std::string templateId;  // of the present protection
  std::string contentFormat = GetFileContentFormat();
  bool auditFlag = true;
  std::vector<UserRights> adhocRights;
};

// The options with which every label change starts. Of equal keys in `metadata` the last holds.
ExecutionStateOptions MakeLabelChangeOptions(std::shared_ptr<const mipns::Label> newLabel,
                                             std::string contentIdentifier,
                                             const std::vector<mipns::MetadataEntry>& metadata = {},
                                             std::string templateId = {});

namespace ExecutionStateImplNS {

// Never changes, so any thread may question it.
class ExecutionStateImpl final : public mipns::ExecutionState {
 public:
  // For a label change.
  explicit ExecutionStateImpl(ExecutionStateOptions options);
  // For asking which label a document carries.
  ExecutionStateImpl(std::vector<mipns::MetadataEntry> metadataEntries,
                     std::shared_ptr<mipns::ProtectionDescriptor> descriptor,
                     std::shared_ptr<const mipns::Label> label);

  std::shared_ptr<const mipns::Label> GetNewLabel() const override;
  std::string GetContentIdentifier() const override { return fields_.options.contentIdentifier; }
  mipns::DataState GetDataState() const override { return fields_.options.dataState; }
  std::pair<bool, std::string> IsDowngradeJustified() const override;
  mipns::AssignmentMethod GetNewLabelAssignmentMethod() const override;
  Properties GetNewLabelExtendedProperties() const override { return {}; }
  std::vector<mipns::MetadataEntry> GetContentMetadata(
      const std::vector<std::string>& names,
      const std::vector<std::string>& namePrefixes) const override;
  // With ad-hoc rights among the options, the expiry is that of the ad-hoc store at this moment.
  std::shared_ptr<mipns::ProtectionDescriptor> GetProtectionDescriptor() const override;
  std::string GetContentFormat() const override { return fields_.options.contentFormat; }
  uint32_t GetSupportedActions() const override { return kSupportedActions; }

 private:
  struct Fields {
    std::vector<mipns::MetadataEntry> metadataEntries;
    std::shared_ptr<mipns::ProtectionDescriptor> descriptor;
    std::shared_ptr<const mipns::Label> label;
    ExecutionStateOptions options;
    bool useOptions;  // The options answer in place of the first three.
  };

  const Fields fields_;
};

}  // namespace ExecutionStateImplNS
}  // namespace veltr

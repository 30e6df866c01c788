#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/mipns/label.h"
#include "platform/mipns/metadata_entry.h"
#include "platform/mipns/protection_descriptor.h"

namespace mipns {

enum class DataState : uint32_t { kStored = 0, kInTransit = 1, kInUse = 2 };

enum class AssignmentMethod : uint32_t { kByDefault = 0, kByUser = 1 };

// A document as it is, and the label that it is to get. A policy handler questions it on the
// caller's thread and does not keep it.
class ExecutionState {
 public:
  using Properties = std::vector<std::pair<std::string, std::string>>;

  // Null to take the label off.
  virtual std::shared_ptr<const Label> GetNewLabel() const = 0;
  virtual std::string GetContentIdentifier() const = 0;
  virtual DataState GetDataState() const = 0;
  // Whether the user has justified lowering or removing the label, and in what words.
  virtual std::pair<bool, std::string> IsDowngradeJustified() const = 0;
  virtual AssignmentMethod GetNewLabelAssignmentMethod() const = 0;
  virtual Properties GetNewLabelExtendedProperties() const = 0;
  // At least the entries that have one of the names or begin with one of the prefixes.
  virtual std::vector<MetadataEntry> GetContentMetadata(
      const std::vector<std::string>& names,
      const std::vector<std::string>& namePrefixes) const = 0;
  // The present protection. Null, or a template with an empty id, when the client knows of none.
  virtual std::shared_ptr<ProtectionDescriptor> GetProtectionDescriptor() const = 0;
  virtual std::string GetContentFormat() const = 0;
  // The ActionType bits that the client can carry out.
  virtual uint32_t GetSupportedActions() const = 0;

  virtual ~ExecutionState() = default;
};

}  // namespace mipns

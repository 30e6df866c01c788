#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/mipns/engine_settings.h"
#include "platform/mipns/label.h"
#include "platform/mipns/policy_handler.h"

namespace mipns {

// Kinds of label that a client can declare itself able or unable to handle.
enum class FunctionalityFilterType : uint32_t {
  kCustomActions = 1,
  kMailProtection = 4,
  kDoubleKeyTemplates = 64,
  kDoubleKeyUserDefined = 128,
};

// The label policy as it stood when the engine was added. To see a change, add the engine again.
class PolicyEngine {
 public:
  struct Settings : EngineSettings {
    bool loadSensitivityTypes = false;
    std::map<FunctionalityFilterType, bool> functionality;  // on or off
  };

  virtual ~PolicyEngine() = default;

  virtual const Settings& GetSettings() const = 0;

  // The top-level labels, by rising sensitivity. Documents have the content format "file".
  virtual std::vector<std::shared_ptr<const Label>> ListLabels(
      const std::vector<std::string>& contentFormats) const = 0;
  // Null for an id that the policy does not know.
  virtual std::shared_ptr<const Label> GetLabelById(const std::string& id) const = 0;
  // Null when the policy has none.
  virtual std::shared_ptr<const Label> GetDefaultLabel(const std::string& contentFormat) const = 0;
  virtual bool IsLabellingRequired(const std::string& contentFormat) const = 0;
  // Where users can read about the policy.
  virtual std::string GetMoreInformationUrl() const = 0;

  // The flags ask that the labels found, and the changes committed, be reported to the tenant.
  virtual std::shared_ptr<PolicyHandler> CreatePolicyHandler(bool auditDiscovery,
                                                             bool auditChanges) const = 0;
};

}  // namespace mipns

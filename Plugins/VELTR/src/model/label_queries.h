// Questions to a policy engine, as both the in-process services and the broker put them. The SDK's
// errors pass.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/label_info.h"
#include "platform/mipns/policy_engine.h"

namespace veltr {

// Every label for documents, each parent right before its sub-labels.
std::vector<LabelInfo> ListLabelInfos(const mipns::PolicyEngine& engine);

// Empty when the policy has no default label.
std::string GetDefaultLabelId(const mipns::PolicyEngine& engine, const std::string& contentFormat);

// The numbers travel over the broker's pipe.
enum LabelProtection : int32_t {
  kLabelUnprotected = 0,
  kLabelProtectsAdhoc = 1,
  kLabelProtectsByTemplate = 2,
};

// How the label would protect a new document.
LabelProtection ProbeLabelProtection(const mipns::PolicyEngine& engine, const std::string& labelId);

// ProbeLabelProtection, as the caller wraps it.
using LabelProtectionProbe = std::function<int32_t(const std::string& labelId)>;

// What a document shows of its label.
struct LabelEvidence {
  std::vector<mipns::MetadataEntry> metadata;
  std::shared_ptr<mipns::ProtectionDescriptor> descriptor;  // null when it is not protected
};

// Null when the document has none, or one that protects while that is not accepted.
std::shared_ptr<mipns::ContentLabel> FindContentLabel(const mipns::PolicyHandler& handler,
                                                      const LabelEvidence& document,
                                                      bool acceptProtecting,
                                                      const LabelProtectionProbe& probe);

// The id of the document's label. One that protects is told only with `reportProtected`.
std::optional<std::string> FindLabelId(const mipns::PolicyHandler& handler,
                                       const LabelEvidence& document, bool reportProtected,
                                       const LabelProtectionProbe& probe);

// Empty without a label, and when the metadata claims one that protects but there is no protection.
LabelNameChain FindLabelNameChain(const mipns::PolicyHandler& handler,
                                  const LabelEvidence& document, const LabelProtectionProbe& probe);

}  // namespace veltr

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mipns/label.h"
#include "standins/tenant/tenant.h"

namespace standin::sdk {

// One version of a tenant's policy, with the labels that clients are shown. It never changes.
class LabelTree {
 public:
  using Labels = std::vector<std::shared_ptr<const mipns::Label>>;

  explicit LabelTree(const Tenant& tenant);
  LabelTree(const LabelTree&) = delete;
  LabelTree& operator=(const LabelTree&) = delete;

  const std::string& TenantId() const { return tenantId_; }
  const LabelPolicy& Policy() const { return policy_; }
  const Labels& TopLevel() const { return topLevel_; }

  // Both answer null for an unknown id.
  std::shared_ptr<const mipns::Label> FindLabel(std::string_view id) const;
  const LabelDefinition* FindDefinition(std::string_view id) const;

 private:
  struct Entry {
    std::shared_ptr<const mipns::Label> label;
    const LabelDefinition* definition;
  };

  Labels Build(const std::vector<LabelDefinition>& definitions,
               const std::shared_ptr<const mipns::Label>& parent);

  std::string tenantId_;
  LabelPolicy policy_;
  std::map<std::string, Entry, std::less<>> entries_;
  Labels topLevel_;
};

}  // namespace standin::sdk

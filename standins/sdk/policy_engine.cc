#include "standins/sdk/policy_engine.h"

#include <algorithm>

#include "standins/sdk/errors.h"
#include "standins/sdk/label_tree.h"
#include "standins/sdk/policy_handler.h"
#include "standins/sdk/policy_watcher.h"

namespace standin::sdk {
namespace {

// The one content format that the policy covers.
constexpr char kFileFormat[] = "file";

class TenantPolicyEngine final : public mipns::PolicyEngine {
 public:
  TenantPolicyEngine(const Service& service, const Settings& settings,
                     const std::shared_ptr<mipns::PolicyProfile::Observer>& observer)
      : settings_(settings),
        tree_(std::make_shared<LabelTree>(service.Connect())),
        watcher_(service, tree_->Policy(),
                 [observer, id = settings.engineId] { observer->OnPolicyChanged(id); }) {}

  const Settings& GetSettings() const override { return settings_; }

  LabelTree::Labels ListLabels(const std::vector<std::string>& contentFormats) const override {
    CountCall();
    const bool covered = std::count(contentFormats.begin(), contentFormats.end(), kFileFormat) > 0;
    return covered ? tree_->TopLevel() : LabelTree::Labels();
  }

  std::shared_ptr<const mipns::Label> GetLabelById(const std::string& id) const override {
    CountCall();
    return tree_->FindLabel(id);
  }

  std::shared_ptr<const mipns::Label> GetDefaultLabel(
      const std::string& contentFormat) const override {
    CountCall();
    return contentFormat == kFileFormat ? tree_->FindLabel(tree_->Policy().defaultLabelId)
                                        : nullptr;
  }

  bool IsLabellingRequired(const std::string& contentFormat) const override {
    CountCall();
    return contentFormat == kFileFormat && tree_->Policy().labelRequired;
  }

  std::string GetMoreInformationUrl() const override {
    CountCall();
    return tree_->Policy().moreInformationUrl;
  }

  std::shared_ptr<mipns::PolicyHandler> CreatePolicyHandler(bool /*auditDiscovery*/,
                                                            bool /*auditChanges*/) const override {
    CountCall();
    return NewPolicyHandler(tree_);
  }

 private:
  Settings settings_;
  std::shared_ptr<const LabelTree> tree_;
  PolicyWatcher watcher_;
};

}  // namespace

std::shared_ptr<mipns::PolicyEngine> NewPolicyEngine(
    const Service& service, const mipns::PolicyEngine::Settings& settings,
    const std::shared_ptr<mipns::PolicyProfile::Observer>& observer) {
  return std::make_shared<TenantPolicyEngine>(service, settings, observer);
}

}  // namespace standin::sdk

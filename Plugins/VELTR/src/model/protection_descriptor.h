#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/user_rights.h"
#include "platform/mipns/protection_descriptor.h"

namespace veltr::ProtectionDescriptorImplNS {

// The protection that the plug-in asks for: by template, or custom. Everything else that a
// descriptor could tell is empty, and offline access is always allowed.
class ProtectionDescriptorImpl final : public mipns::ProtectionDescriptor {
 public:
  explicit ProtectionDescriptorImpl(std::string templateId)
      : fields_{mipns::ProtectionType::kTemplateBased, std::move(templateId), {}, {}} {}

  // An expiry of 0 means never.
  ProtectionDescriptorImpl(std::vector<UserRights> userRights, mipns::Ticks expiry)
      : fields_{
            mipns::ProtectionType::kCustom, {}, std::move(userRights), mipns::TimePoint(expiry)} {}

  mipns::ProtectionType GetProtectionType() const override { return fields_.protectionType; }
  std::string GetTemplateId() const override { return fields_.templateId; }
  std::vector<UserRights> GetUserRights() const override { return fields_.userRights; }
  bool DoesContentExpire() const override { return fields_.validUntil != mipns::TimePoint(); }
  mipns::TimePoint GetContentValidUntil() const override { return fields_.validUntil; }
  bool DoesAllowOfflineAccess() const override { return true; }

  std::string GetOwner() const override { return {}; }
  std::string GetName() const override { return {}; }
  std::string GetDescription() const override { return {}; }
  LabelReference GetLabelInfo() const override { return {}; }
  std::string GetLabelId() const override { return {}; }
  std::string GetContentId() const override { return {}; }
  std::vector<mipns::UserRoles> GetUserRoles() const override { return {}; }
  std::string GetReferrer() const override { return {}; }
  AppData GetEncryptedAppData() const override { return {}; }
  AppData GetSignedAppData() const override { return {}; }
  std::string GetDoubleKeyUrl() const override { return {}; }

 private:
  struct Fields {
    mipns::ProtectionType protectionType;
    std::string templateId;
    std::vector<UserRights> userRights;
    mipns::TimePoint validUntil;
  };

  Fields fields_;
};

}  // namespace veltr::ProtectionDescriptorImplNS

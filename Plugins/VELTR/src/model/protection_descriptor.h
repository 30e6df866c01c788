/*
 * Presents protection settings to the SDK through its descriptor interface. Both constructors
 * start from the defaults in Fields, which describe a template-based protection without an expiry,
 * and set just what differs for their kind. After that nothing changes the fields, and the getters
 * hand out copies. The values are taken as they come, with no check on the template id, the rights
 * or the expiry.
 */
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
  // The type stays at its default, kTemplateBased, and validUntil at the epoch, so such a
  // descriptor reports no expiry of its own.
  explicit ProtectionDescriptorImpl(std::string templateId) {
    fields_.templateId = std::move(templateId);
  }

  // An expiry of 0 means never.
  ProtectionDescriptorImpl(std::vector<UserRights> userRights, mipns::Ticks expiry) {
    // Without this line the rights would be carried under the default type, kTemplateBased.
    fields_.protectionType = mipns::ProtectionType::kCustom;
    fields_.userRights = std::move(userRights);
    // Ticks of 0 give the same value as a default TimePoint, which DoesContentExpire takes for no
    // expiry. Any other count, even one in the past, is an expiry.
    fields_.validUntil = mipns::TimePoint(expiry);
  }

  mipns::ProtectionType GetProtectionType() const override { return fields_.protectionType; }
  std::string GetOwner() const override { return fields_.owner; }
  std::string GetName() const override { return fields_.name; }
  std::string GetDescription() const override { return fields_.description; }
  std::string GetTemplateId() const override { return fields_.templateId; }
  // No field stands behind this one: the reference is default-constructed at each call.
  LabelReference GetLabelInfo() const override { return {}; }
  std::string GetLabelId() const override { return fields_.labelId; }
  std::string GetContentId() const override { return fields_.contentId; }
  std::vector<UserRights> GetUserRights() const override { return fields_.userRights; }
  std::vector<mipns::UserRoles> GetUserRoles() const override { return fields_.userRoles; }
  // Compares with the epoch, not with the clock: true means that an expiry is set, not that it has
  // passed.
  bool DoesContentExpire() const override { return fields_.validUntil != mipns::TimePoint(); }
  mipns::TimePoint GetContentValidUntil() const override { return fields_.validUntil; }
  bool DoesAllowOfflineAccess() const override { return fields_.allowOfflineAccess; }
  std::string GetReferrer() const override { return fields_.referrer; }
  AppData GetEncryptedAppData() const override { return fields_.encryptedAppData; }
  AppData GetSignedAppData() const override { return fields_.signedAppData; }
  std::string GetDoubleKeyUrl() const override { return fields_.doubleKeyUrl; }

 private:
  struct Fields {
    mipns::ProtectionType protectionType = mipns::ProtectionType::kTemplateBased;
    std::string name;
    std::string owner;
    std::string description;
    std::string templateId;
    std::string labelId;
    std::string contentId;
    std::vector<UserRights> userRights;
    std::vector<mipns::UserRoles> userRoles;
    mipns::TimePoint validUntil;
    bool allowOfflineAccess = true;
    std::string referrer;
    AppData encryptedAppData;
    AppData signedAppData;
    std::string doubleKeyUrl;
  };

  Fields fields_;
};

}  // namespace veltr::ProtectionDescriptorImplNS

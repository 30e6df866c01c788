#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/mipns/protection_descriptor.h"
#include "standins/sdk/license.h"

namespace standin::sdk {

// Describes a licence's terms. What a licence has no room for is empty.
class LicenseDescriptor final : public mipns::ProtectionDescriptor {
 public:
  explicit LicenseDescriptor(License license) : license_(std::move(license)) {}

  mipns::ProtectionType GetProtectionType() const override {
    return license_.templateId.empty() ? mipns::ProtectionType::kCustom
                                       : mipns::ProtectionType::kTemplateBased;
  }
  std::string GetOwner() const override { return license_.owner; }
  std::string GetTemplateId() const override { return license_.templateId; }
  std::vector<mipns::UserRights> GetUserRights() const override { return license_.userRights; }
  bool DoesContentExpire() const override { return license_.validUntil != mipns::TimePoint(); }
  mipns::TimePoint GetContentValidUntil() const override { return license_.validUntil; }
  bool DoesAllowOfflineAccess() const override { return false; }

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
  License license_;
};

}  // namespace standin::sdk

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/mipns/user_rights.h"

namespace mipns {

enum class ProtectionType : uint32_t { kTemplateBased = 0, kCustom = 1 };

// A protection: one that a client asks for, or the one that a handler's licence holds. Of a
// client's descriptor the SDK reads the type, the template id, the user rights and the expiry,
// before the operation that was given it returns.
class ProtectionDescriptor {
 public:
  using AppData = std::map<std::string, std::string>;
  // A label's id and its tenant's.
  using LabelReference = std::pair<std::string, std::string>;

  virtual ProtectionType GetProtectionType() const = 0;
  virtual std::string GetOwner() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetDescription() const = 0;
  // Empty for custom protection.
  virtual std::string GetTemplateId() const = 0;
  virtual LabelReference GetLabelInfo() const = 0;
  virtual std::string GetLabelId() const = 0;
  virtual std::string GetContentId() const = 0;
  // Empty for protection by template.
  virtual std::vector<UserRights> GetUserRights() const = 0;
  virtual std::vector<UserRoles> GetUserRoles() const = 0;
  virtual bool DoesContentExpire() const = 0;
  virtual TimePoint GetContentValidUntil() const = 0;
  virtual bool DoesAllowOfflineAccess() const = 0;
  virtual std::string GetReferrer() const = 0;
  virtual AppData GetEncryptedAppData() const = 0;
  virtual AppData GetSignedAppData() const = 0;
  virtual std::string GetDoubleKeyUrl() const = 0;

  virtual ~ProtectionDescriptor() = default;
};

}  // namespace mipns

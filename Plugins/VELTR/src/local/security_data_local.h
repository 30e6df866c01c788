#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/mipns/protection_handler.h"
#include "security/security_data.h"

namespace veltr {

// Its session is a protection handler of the SDK in this process.
class VELTRSecurityDataLocal final : public VELTRSecurityData {
 public:
  VELTRSecurityDataLocal();

  // The handler of `data`, which is of this variant; empty without a session.
  static const std::shared_ptr<mipns::ProtectionHandler>& HandlerOf(const VELTRSecurityData& data);

  bool HasSession() const override { return handler_ != nullptr; }
  bool CanCheckRights() const override;
  std::vector<uint8_t> GetPublishingLicense() const override;
  bool IsAccessTokenEmpty() const override;

 private:
  void OpenFromLicense(const std::string& userId, const std::string& engineId) override;
  void OpenFromTemplate(const std::string& userId, const std::string& engineId) override;
  void OpenFromUserRights(const std::string& userId, const std::string& engineId) override;
  void DropSession() override { handler_.reset(); }

  bool HasRight(const char* right) const override;
  std::string GetSessionTemplateId() const override;
  std::list<std::string> QueryLabelNames(const std::string& userId,
                                         const std::string& policyEngineId) const override;
  void StoreEngineIds() const override;

  std::shared_ptr<mipns::ProtectionHandler> handler_;
};

}  // namespace veltr

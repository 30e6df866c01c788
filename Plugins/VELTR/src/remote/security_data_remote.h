#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "remote/broker_session.h"
#include "security/security_data.h"

namespace veltr {

// Its session is a protection handler in the broker.
class VELTRSecurityDataRemote final : public VELTRSecurityData {
 public:
  VELTRSecurityDataRemote();

  // Null for no data, and for data of the other variant.
  static const BrokerSession* SessionOf(const VELTRSecurityData* data);

  bool HasSession() const override { return session_.HandlerId() != 0; }
  bool CanCheckRights() const override;
  std::vector<uint8_t> GetPublishingLicense() const override;
  bool IsAccessTokenEmpty() const override;

 private:
  void OpenFromLicense(const std::string& userId, const std::string& engineId) override;
  void OpenFromTemplate(const std::string& userId, const std::string& engineId) override;
  void OpenFromUserRights(const std::string& userId, const std::string& engineId) override;
  void DropSession() override { session_ = {}; }

  bool HasRight(const char* right) const override;
  // The broker never tells it, and needs only the handler's id to find it again.
  std::string GetSessionTemplateId() const override { return templateId; }
  std::list<std::string> QueryLabelNames(const std::string& userId,
                                         const std::string& policyEngineId) const override;
  void StoreEngineIds() const override;

  BrokerSession session_;
};

}  // namespace veltr

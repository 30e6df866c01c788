#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mipns/user_rights.h"
#include "platform/morvane/types.h"
#include "security/security_data.h"

namespace veltr {

// The one place that decides whether a call runs in this process or in the broker. What the chosen
// side answers or throws passes through unchanged. [main thread]
class VELTRServicesDispatch {
 public:
  VELTRServicesDispatch() = delete;

  // Security data and content (protection_dispatch.cc).

  static std::unique_ptr<VELTRSecurityData> NewSecurityData();
  static void DeleteSecurityData(VELTRSecurityData* data);

  // Each installs a handler in the host's filter stream, or fails and leaves that untouched.
  static void NewDecryptStreamHandler(QSStream filter, const VELTRSecurityData& data);
  static void NewEncryptStreamHandler(QSStream filter, const VELTRSecurityData& data);

  // `length` is the room at `destination`, and becomes the size of the result. Without a
  // destination, or without room, they only tell that size.
  static bool DecryptString(char* destination, int64_t& length, std::string_view source,
                            const VELTRSecurityData& data);
  static bool EncryptString(char* destination, int64_t& length, std::string_view source,
                            const VELTRSecurityData& data);

  static bool IsAccessTokenEmpty();
  static void ListUserIdsUDP(const VELTRSecurityData& data, std::string& owner,
                             std::vector<mipns::UserRights>& rights, int64_t& expiry);
  static void PerformPluginUnloadProcessing();
};

}  // namespace veltr

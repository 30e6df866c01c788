#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/label_metadata.h"
#include "model/label_info.h"
#include "platform/mipns/user_rights.h"
#include "platform/morvane/types.h"
#include "security/crypt_stream_handler.h"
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

  // Each turns what the host holds back into the object that it was handed: a filter stream's
  // client data into its handler, the pointer kept for a document into its security data. Null for
  // null. Their bodies live in security/, for the stream procedures and lookups down there.
  static CryptStreamHandlerNS::CryptStreamHandler* StreamHandlerFromClientData(void* clientData);
  static VELTRSecurityData* SecurityDataFromHostPointer(void* hostPointer);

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

  // Labels (label_dispatch.cc), as VELTRServicesLocal describes them.

  static int32_t ApplyLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                            const std::string& engineId);
  static int32_t EditUDPLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                              const std::string& engineId, const LabelMetadata& metadata);
  // `protection` is the security data that the document would be saved with now, or null. It may be
  // freed during the call. The data that the document was opened with would not do: after a removal
  // that is not saved yet, the engine would take the document for protected and leave it bare.
  static int32_t RemoveLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                             const LabelMetadata& metadata, const VELTRSecurityData* protection,
                             const std::string& justification);
  static int32_t UpdateLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                             const std::string& labelId, const LabelMetadata& metadata,
                             const VELTRSecurityData* protection, const std::string& justification);

  static int32_t CheckIfLabelHasEncryption(const std::string& userId, const std::string& labelId,
                                           const std::string& engineId);
  static void GetMIPLabelId(const std::string& userId, const LabelMetadata& metadata,
                            const std::string& engineId, std::string& labelId,
                            bool reportProtected);
  static LabelNameChain GetSensitivityLabelNameHierarchyFromLabelMetadata(
      const std::string& userId, const LabelMetadata& metadata, const std::string& engineId);
  static void GetSensitivityLabelsData(const std::string& userId, const std::string& engineId,
                                       std::vector<LabelInfo>& labels);
  static int32_t IsLabellingRequired(const std::string& contentFormat, QSBool& required,
                                     const std::string& userId, const std::string& engineId);
  static int32_t ShowDefaultLabel(const std::string& contentFormat, std::string& labelId,
                                  const std::string& userId, const std::string& engineId);
  static void FetchCustomURL(std::string& url, const std::string& userId,
                             const std::string& engineId);
};

}  // namespace veltr

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/label_metadata.h"
#include "model/content_buffer.h"
#include "model/label_info.h"
#include "platform/mipns/protection_handler.h"
#include "platform/mipns/user_rights.h"
#include "platform/morvane/types.h"
#include "security/security_data.h"

namespace veltr {

// The information-protection services, on the SDK in this process. [main thread]
class VELTRServicesLocal {
 public:
  using Descriptor = std::shared_ptr<mipns::ProtectionDescriptor>;
  using Handler = std::shared_ptr<mipns::ProtectionHandler>;

  VELTRServicesLocal() = delete;

  // Protection (protection_services.cc).

  // These may sign the user in, and throw the SDK's errors. An empty licence or template id gives
  // no handler. User rights expire when the ad-hoc store says.
  static Handler CreateProtectionHandlerFromPublishingLicenseLocal(std::string_view license,
                                                                   const std::string& userId,
                                                                   const std::string& engineId);
  static Handler CreateProtectionHandlerFromTemplateIdLocal(const std::string& templateId,
                                                            const std::string& userId,
                                                            const std::string& engineId);
  static Handler CreateProtectionHandlerFromUserRightsLocal(
      const std::vector<mipns::UserRights>& userRights, const std::string& userId,
      const std::string& engineId);

  static bool IsProtectionTokenEmptyLocal();

  // Who may do what with the document, and until when in seconds since 1970. The rights also
  // replace those of the ad-hoc store. Without a session nothing changes.
  static void ListUserIdsUDPLocal(const VELTRSecurityData& data, std::string& owner,
                                  std::vector<mipns::UserRights>& rights, int64_t& expiry);

  // Content (content_services.cc). `output` starts empty, and stays so after a failure: false when
  // the framing is wrong, kHostErrGeneral when the SDK fails.

  // With `plainSize` it only tells the size, which authenticates nothing.
  static bool DecryptDataUsingProtectionHandlerLocal(const mipns::ProtectionHandler& handler,
                                                     ContentBuffer& input, ContentBuffer& output,
                                                     int64_t* plainSize, bool framed);
  // `written`, unless null, gets the number of bytes that were protected, when there were any.
  static bool EncryptDataUsingProtectionHandlerLocal(const mipns::ProtectionHandler& handler,
                                                     ContentBuffer& input, ContentBuffer& output,
                                                     int64_t* written, bool frameItHere);

  // Labels (label_services.cc). `engineId` is the saved id of the policy engine, or empty.

  // Each answers an ActionLoopResult: kActionLoopMipError for any exception, and for a label that
  // the policy does not know. `metadata` and `templateId` tell what the document has now.
  static int32_t ApplyLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                            const std::string& engineId);
  static int32_t EditUDPLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                              const std::string& engineId, const LabelMetadata& metadata);
  static int32_t RemoveLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                             const LabelMetadata& metadata, const std::string& templateId,
                             const std::string& justification);
  static int32_t UpdateLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                             const std::string& labelId, const LabelMetadata& metadata,
                             const std::string& templateId, const std::string& justification);

  // A LabelProtection: kLabelUnprotected after any error.
  static int32_t CheckIfLabelHasEncryption(const std::string& userId, const std::string& labelId,
                                           const std::string& engineId);

  // The other queries let errors pass. Metadata that claims a protecting label is believed only
  // with `reportProtected` by the first, and only with a `descriptor` by the second.
  static void GetMIPLabelIdLocal(const std::string& userId, const LabelMetadata& metadata,
                                 const Descriptor& descriptor, const std::string& engineId,
                                 std::string& labelId, bool reportProtected);
  static LabelNameChain GetSensitivityLabelNameHierarchyFromLabelMetadataLocal(
      const std::string& userId, const LabelMetadata& metadata, const Descriptor& descriptor,
      const std::string& engineId);
  static LabelNameChain getLabelNameHierarchy(const mipns::ContentLabel& contentLabel);
  static void GetSensitivityLabelsDataLocal(const std::string& userId, const std::string& engineId,
                                            std::vector<LabelInfo>& labels);
  static void FetchCustomURLLocal(std::string& url, const std::string& userId,
                                  const std::string& engineId);
  // These two answer 0 for success.
  static int32_t IsLabellingRequiredLocal(const std::string& contentFormat, QSBool& required,
                                          const std::string& userId, const std::string& engineId);
  static int32_t ShowDefaultLabelLocal(const std::string& contentFormat, std::string& labelId,
                                       const std::string& userId, const std::string& engineId);

  // Releases all that the SDK has made, which ends its threads. It cannot be left to the
  // destructors of statics: those run under the loader's lock, where a join never returns.
  static void PerformPluginUnloadProcessing();
};

}  // namespace veltr

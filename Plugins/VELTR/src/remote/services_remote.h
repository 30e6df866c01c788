#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/label_metadata.h"
#include "model/content_buffer.h"
#include "model/label_info.h"
#include "model/user_rights.h"
#include "platform/morvane/types.h"
#include "remote/broker_session.h"
#include "rpc/requests.h"
#include "security/session_cipher.h"

namespace veltr {

// The information-protection services, in the broker. They are the twins of the in-process ones,
// except that a protection handler stays over there and is known here by its id. A broken pipe
// gives each request's defaults, or BrokerFailure where those would pass for an answer; an error
// that the broker reports is thrown as a mipns::Error. [main thread]
class VELTRServicesRemote {
 public:
  VELTRServicesRemote() = delete;

  // Protection (protection_services.cc).

  // These may sign the user in. An empty licence or template id gives the id 0. The user rights are
  // those that the running label change has sent ahead.
  static BrokerHandlerId CreateProtectionHandlerFromPublishingLicenseRemote(
      std::string_view license, const std::string& userId, const std::string& engineId);
  static BrokerHandlerId CreateProtectionHandlerFromTemplateIdRemote(const std::string& templateId,
                                                                     const std::string& userId,
                                                                     const std::string& engineId);
  static BrokerHandlerId CreateProtectionHandlerFromUserRightsRemote(const std::string& userId,
                                                                     const std::string& engineId);
  static void DeleteProtectionHandlerDataInPIBroker(BrokerHandlerId handler);

  static bool CanCheckRightsRemote(BrokerHandlerId handler);
  static bool CheckAccessRightRemote(BrokerHandlerId handler, std::string_view right);
  static std::vector<uint8_t> GetPublishingLicenseRemote(BrokerHandlerId handler);
  static bool IsProtectionTokenEmptyRemote();

  // Who may do what with the document, and until when in seconds since 1970. The rights also
  // replace those of the ad-hoc store. With the id 0 nothing changes.
  static void ListUserIdsUDPRemote(BrokerHandlerId handler, std::string& owner,
                                   std::vector<UserRights>& rights, int64_t& expiry);

  // Content (content_services.cc). They append to `output`, and nothing after a failure. `size`
  // may be null. With `framed` the broker checks the content's length and takes it off.

  // The bytes travel through the pipe. These raise kHostErrGeneral when the broker's SDK fails.
  static bool DecryptDataUsingProtectionHandlerRemote(BrokerHandlerId handler,
                                                      const ContentBuffer& input,
                                                      ContentBuffer& output, int64_t* size,
                                                      bool framed, bool sizeOnly);
  static bool EncryptDataUsingProtectionHandlerRemote(BrokerHandlerId handler, ContentBuffer& input,
                                                      ContentBuffer& output, int64_t* size,
                                                      bool frameItHere);
  // The broker reads and writes the bytes where they lie. `size` gets that of the whole output.
  static bool DecryptMIPFileChunked(BrokerHandlerId handler, const ContentBuffer& input,
                                    ContentBuffer& output, int64_t* size, bool framed);
  static bool EncryptMIPFileChunked(BrokerHandlerId handler, ContentBuffer& input,
                                    ContentBuffer& output, int64_t* size, bool frameItHere);

  // See CryptString (cipher_remote.cc).
  static bool CryptStringRemote(char* output, int64_t& length, std::string_view input,
                                CryptDirection direction, const BrokerSession& session);
  // 0 after a failure.
  static uint32_t GetProtectedContentLength(BrokerHandlerId handler, uint32_t plainLength);

  // Labels (label_services.cc). Errors pass.

  // Each answers an ActionLoopResult. `handlerText` is the decimal id of the document's handler, or
  // empty when it has no protection.
  static int32_t ApplyLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                            const std::string& engineId);
  static int32_t EditUDPLabel(ViewDoc view, const std::string& labelId, const std::string& userId,
                              const std::string& engineId, const LabelMetadata& metadata);
  static int32_t RemoveLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                             const LabelMetadata& metadata, const std::string& handlerText,
                             const std::string& justification);
  static int32_t UpdateLabel(ViewDoc view, const std::string& userId, const std::string& engineId,
                             const std::string& labelId, const LabelMetadata& metadata,
                             const std::string& handlerText, const std::string& justification);

  // A LabelProtection. As in process, any error gives kLabelUnprotected.
  static int32_t CheckIfLabelHasEncryption(const std::string& userId, const std::string& labelId,
                                           const std::string& engineId);
  static void GetMIPLabelIdRemote(const std::string& userId, const LabelMetadata& metadata,
                                  BrokerHandlerId handler, const std::string& engineId,
                                  std::string& labelId, bool reportProtected);
  static LabelNameChain GetSensitivityLabelNameHierarchyFromLabelMetadataRemote(
      const std::string& userId, const LabelMetadata& metadata, BrokerHandlerId handler,
      const std::string& engineId);
  static void GetSensitivityLabelsDataRemote(const std::string& userId, const std::string& engineId,
                                             std::vector<LabelInfo>& labels);
  static void FetchCustomURLRemote(std::string& url, const std::string& userId,
                                   const std::string& engineId);
  // These two answer 0 for success.
  static int32_t IsLabellingRequiredRemote(const std::string& contentFormat, QSBool& required,
                                           const std::string& userId, const std::string& engineId);
  static int32_t ShowDefaultLabelRemote(const std::string& contentFormat, std::string& labelId,
                                        const std::string& userId, const std::string& engineId);

  // The broker's engines, from start-up to unload (engines.cc).

  static void IsDKEEnabled(bool enabled);
  static void SetLocale(const std::string& locale);

  // Gets the broker a policy engine and a token for it, which may sign the user in. The first call
  // also starts the two periodic tasks below.
  static void EnsurePolicyEngine(const std::string& userId, const std::string& engineId);
  // The broker cannot call us, so these ask whether it wants a token, or has seen the policy
  // change.
  static void GetAccessToken(void* clientData) noexcept;
  static void PolicyChanged(void* clientData) noexcept;

  static void SaveSandboxEngineIds();
  static void PerformPluginUnloadProcessing();
};

}  // namespace veltr

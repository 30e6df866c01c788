#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mipns/metadata_entry.h"
#include "platform/mipns/user_rights.h"
#include "platform/morvane/security_handler.h"
#include "platform/morvane/types.h"
#include "security/permissions.h"

namespace veltr {

class SessionProgress;

// What the host keeps for a protected document: how it is protected, and the user's session on it.
// A variant holds the session itself, in this process or in the broker. [main thread]
//
// The host must be handed a pointer to this base, as that is what its `void*` is taken for.
class VELTRSecurityData {
 public:
  VELTRSecurityData(const VELTRSecurityData&) = delete;
  VELTRSecurityData& operator=(const VELTRSecurityData&) = delete;
  virtual ~VELTRSecurityData() = default;

  virtual bool HasSession() const = 0;
  // Whether the right "OWNER" may stand for all the others. False without a session.
  virtual bool CanCheckRights() const = 0;
  // The session's licence, as it goes into the file. Empty without a session.
  virtual std::vector<uint8_t> GetPublishingLicense() const = 0;
  // Whether the protection side's last sign-in left it without a token.
  virtual bool IsAccessTokenEmpty() const = 0;

  // Opens the session unless one is held, and shows the user why it could not. True does not mean
  // that there is one: without a source, or without leave to prompt, nothing counts as a failure.
  bool InitSession(PDDoc document, bool mayPrompt, bool showProgress);
  // Drops the session and opens a new one, turning to the user if need be.
  bool Authorize(PDDoc document);
  void ReleaseSession();
  // Reads `labelMetadata` and `labelNames` anew. SDK errors pass, and leave no names.
  void RefreshLabel(PDDoc document, const std::string& userId);

  // Never prompts.
  Permission CheckPermission(PDDoc document, uint32_t objectKind, uint32_t operation);
  Permission EvaluatePermission(uint32_t objectKind, uint32_t operation);

  // Raises kHostErrGeneral unless it has written a dictionary with a licence in it.
  void FillEncryptDict(PDDoc document, NoxObjHandle encryptDict) const;

  QSBool GetDefaultOnFlag() const { return defaultOnFlag; }

  // The sources of a session, of which the first that is not empty counts.
  std::string publishingLicense;
  std::string templateId;  // Once there is a session, that of its protection.
  std::vector<mipns::UserRights> userRights;

  std::vector<mipns::MetadataEntry> labelMetadata;  // See FillLabelMetadataCache.
  std::list<std::string> labelNames;                // The label's name, after those of its parents.

 protected:
  struct Variant {
    const char* className;  // For the log.
    // Whether the user is identified even when there is nothing to open a session from.
    bool identifiesWithoutSource;
  };

  explicit VELTRSecurityData(const Variant& variant) : variant_(variant) {}

 private:
  struct State {
    bool openFailed = false;      // An attempt that could prompt came to nothing; none follows it.
    bool signatureFlag = false;   // The document is open only to have its signatures checked.
    bool rightsComputed = false;  // On demand, and anew for every session.
    UsageRights rights;
  };

  // Each tries to obtain the session from its source. SDK errors pass.
  virtual void OpenFromLicense(const std::string& userId, const std::string& engineId) = 0;
  virtual void OpenFromTemplate(const std::string& userId, const std::string& engineId) = 0;
  virtual void OpenFromUserRights(const std::string& userId, const std::string& engineId) = 0;
  virtual void DropSession() = 0;

  // These are called only while there is a session.
  virtual bool HasRight(const char* right) const = 0;
  virtual std::string GetSessionTemplateId() const = 0;
  // The names of the label that `labelMetadata` tells of, given this session's protection.
  virtual std::list<std::string> QueryLabelNames(const std::string& userId,
                                                 const std::string& policyEngineId) const = 0;
  virtual void StoreEngineIds() const = 0;

  bool HasSource() const;
  void AttemptSession(PDDoc document, const std::string& userId, bool mayPrompt,
                      const SessionProgress& progress);
  void OpenFromSource(const std::string& userId);
  void CompleteSession(PDDoc document, const std::string& userId);
  UsageRights ComputeRights() const;
  void LogStep(std::string_view step, std::string_view value = {}) const;

  static constexpr QSBool defaultOnFlag = 1;

  const Variant variant_;
  State state_;
};

// Reads the document's label metadata into `data.labelMetadata`, unless that holds some already.
// `search` is that of FindRelatedDocument. False when the packet cannot be read.
bool FillLabelMetadataCache(VELTRSecurityData& data, PDDoc document, bool search);

}  // namespace veltr

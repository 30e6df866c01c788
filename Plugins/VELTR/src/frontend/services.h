#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "auth/user_permissions.h"
#include "base/engine_ids.h"
#include "metadata/label_metadata.h"
#include "model/label_info.h"
#include "platform/morvane/types.h"
#include "security/security_data.h"

namespace veltr {

// What the user-defined-permissions dialog shows of a document.
struct PermissionsListing {
  std::string userId;
  std::string expiry;  // "MM/DD/YYYY"; empty for none.
  // Whether everyone has these rights. They mean nothing without roles.
  bool mayExtract = true;
  bool mayPrint = true;
  std::vector<VELTRUtils::UserRole> roles;  // That of the current user is blank.
};

// The label services as the exported table uses them. Each member finds out who the user is, asking
// if need be, and fails when there is nobody. Errors pass, unless it says otherwise. [main thread]
class VELTRServices {
 public:
  VELTRServices() = delete;

  // Changes (label_changes.cc). They ask the user for the justification or the permissions that the
  // policy wants, and leave the ad-hoc store empty. A document whose label metadata cannot be read
  // is not touched.

  // On a document that has a label already, this is an update.
  static bool ApplyLabel(ViewDoc view, const std::string& labelId);
  static bool UpdateLabel(ViewDoc view, const std::string& labelId);
  // Takes our protection off too, whether or not a label tells of it.
  static bool RemoveLabel(ViewDoc view);
  // Takes the answer of the permissions dialog; true for one that is not confirmed, false for one
  // whose count is negative or whose arrays are missing. Never throws.
  static bool EditMIPUDPLabel(ViewDoc view, const std::string& labelId, const char* expiry,
                              QSBool mayExtract, QSBool mayPrint, const char* const* users,
                              const char* const* levels, int64_t count, QSBool confirmed);

  // Queries (label_queries.cc).

  static std::string FetchCustomURL();
  static void GetSensitivityLabelsData(std::vector<LabelInfo>& labels, int32_t& failed);
  // These two answer 0 for success and 1 for any failure, and never throw.
  static int32_t IsLabellingRequiredCall(const std::string& contentFormat, QSBool& required);
  static int32_t ShowDefaultLabelCall(const std::string& contentFormat, std::string& labelId);
  static bool IsUDPLabel(const std::string& labelId);
  // Empty for no label, and without `reportProtected` for one that protects.
  static std::string GetMIPLabelId(const LabelMetadata& metadata, bool reportProtected);
  // The name path of an unprotected document's label; empty for none.
  static std::string GetLabelData(const LabelMetadata& metadata);

  // Leaves the listed rights in the ad-hoc store, for EditMIPUDPLabel (permissions_listing.cc).
  static std::optional<PermissionsListing> ListUserIdsUDPCall(const VELTRSecurityData& data);

  // These need no user. The layers below use them too, so that is where they live.
  static std::optional<LabelMetadata> GetDocLabelMetadata(PDDoc document) {
    return ReadLabelMetadata(document);
  }
  static std::string GetSavedPolicyEngineId() { return GetSavedEngineId(Side::kPolicy); }
  static std::string GetSavedProtectionEngineId() { return GetSavedEngineId(Side::kProtection); }
};

// The label metadata that the label changes and the label id go by. For a document that was opened
// with our protection it is the cache of the security data that it would be saved with (or, when
// that is not ours, of the data that it was opened with), filled first when empty; otherwise the
// packet's. Nothing when the packet cannot be read. May raise.
std::optional<LabelMetadata> GetEffectiveLabelMetadata(PDDoc document);

}  // namespace veltr

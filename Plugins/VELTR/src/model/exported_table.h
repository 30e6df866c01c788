// The "VELTR" table, through which the host's other components reach labels and credentials.
//
// Every entry runs on the host's main thread and may ask the user to sign in. Texts are UTF-8. No
// entry raises a host error; those marked [SDK errors] let a mipns::Error pass. A label operation
// changes the open document, and the change reaches its file with the next save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/morvane/types.h"

namespace veltr {

struct LabelInfo;

inline constexpr char kVELTRTableName[] = "VELTR";
// The name under which the table is served when the first one is taken.
inline constexpr char kVELTRTableFallbackName[] = "$VELTR";
inline constexpr uint32_t kVELTRTableVersion = 0x10000;
inline constexpr uint32_t kVELTRTableEntryCount = 16;

struct VELTRTable {
  // Asks the user, and on a yes forgets the saved sign-ins and engine ids. True when the policy
  // side's sign-in was deleted.
  QSBool (*ClearCredentials)();

  // At most one name: that of the document's label behind those of its parents, joined by "\".
  // The caller releases the array and each name with free(). Null for a null document.
  char** (*GetDocLabelNames)(PDDoc document, int32_t* count);

  // These ask for user-defined permissions or a justification where the policy wants them.
  // [SDK errors]
  QSBool (*ApplyLabel)(ViewDoc view, const char* labelId);
  QSBool (*RemoveLabel)(ViewDoc view);
  QSBool (*UpdateLabel)(ViewDoc view, const char* labelId);

  // All labels, each parent directly before its children. A failure sets `failed` to 1, and
  // nothing else touches it.
  std::vector<LabelInfo> (*GetSensitivityLabelsData)(int32_t* failed);

  // These answer 0 for success. The id is empty when the policy has no default label.
  int32_t (*IsLabellingRequired)(QSBool* required);
  int32_t (*ShowDefaultLabel)(std::string* labelId);

  // Where users can read about the policy. The first address holds for the life of the process.
  std::string (*FetchCustomURL)();

  // Empty when the document has no label.
  std::string (*GetDocLabelId)(PDDoc document);

  // What the permissions dialog shows of a document with user-defined permissions: the current
  // user, the expiry as MM/DD/YYYY, whether everyone may extract and print, and `count` users with
  // their levels ("READ", "CHANGE", "FULL CONTROL" or "CUSTOM"), of which the current user's pair
  // is blank. What does not apply is left untouched, so start with nulls and zeros. The caller
  // releases both texts, both arrays and their `count` texts with free(). `failed` is as above.
  void (*ListUserIdsUDP)(ViewDoc view, char** userId, char** expiry, QSBool* mayExtract,
                         QSBool* mayPrint, char*** users, char*** levels, int64_t* count,
                         int32_t* failed);

  // Writes the label metadata of a protected `document` into the XMP packet of `target`.
  QSBool (*AddLabelMetadataToXMP)(PDDoc target, PDDoc document);

  // 1 for a label that protects with user-defined permissions, else 0. [SDK errors]
  int32_t (*IsUDPLabel)(const char* labelId);

  // Protects the document anew with the answer of the permissions dialog, which stays the caller's.
  // The levels are "Read", "Change", "FullControl", or "Custom" for the rights that were listed
  // last. An answer that is not `confirmed` changes nothing and is no failure.
  QSBool (*EditMIPUDPLabel)(ViewDoc view, const char* labelId, const char* expiry,
                            QSBool mayExtract, QSBool mayPrint, const char* const* users,
                            const char* const* levels, int64_t count, QSBool confirmed);

  // For automated tests: from now on sign-in uses these instead of asking the user.
  void (*SetUserAccount)(const char* userId, const char* policyToken, const char* protectionToken,
                         const char* protectionCommonToken);

  // Forgets the rights that ListUserIdsUDP has kept for EditMIPUDPLabel.
  void (*ClearUDPUserList)();
};
static_assert(sizeof(VELTRTable) == kVELTRTableEntryCount * sizeof(QSProc));

}  // namespace veltr

// The actions that change a document's protection and metadata. Host errors pass, unless a result
// stands for them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/action_data.h"
#include "platform/morvane/types.h"
#include "security/security_data.h"

namespace veltr {

// Makes the variant of the mode that we run in.
using SecurityDataFactory = std::unique_ptr<VELTRSecurityData> (*)();

// The numbers appear in the log.
enum class EncryptResult : int32_t {
  kProtected = 0,
  kError = 1,
  kNotPermitted = 2,
  kNoSession = 3,
};

// Whether the user may give the document another protection, or none.
bool MayChangeProtection(ViewDoc view);

// Has the document saved under the record's template or, without one, its user rights.
EncryptResult EncryptByTemplateAction(const EncryptActionData& record, ViewDoc view,
                                      SecurityDataFactory newSecurityData);

// Has the document saved unprotected. The caller has asked MayChangeProtection.
void RemoveProtectionAction(ViewDoc view);

// False when the packet could not be changed in full.
bool ApplyMetaDataAction(const MetaDataActionData& record, ViewDoc view);

}  // namespace veltr

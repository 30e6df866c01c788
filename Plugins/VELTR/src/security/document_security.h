// Finds the security data that the host keeps for a document. It stays the host's.
#pragma once

#include "platform/morvane/types.h"
#include "security/security_data.h"

namespace veltr {

// The host gives back exactly the pointer that it was handed.
inline VELTRSecurityData* SecurityDataFromHostPointer(void* pointer) {
  return static_cast<VELTRSecurityData*>(pointer);
}

// Whether the document was opened with "MicrosoftIRMServices". May raise.
bool HasOurHandler(PDDoc document);

enum class Prefer : bool { kCurrent = false, kNew = true };

// The data that the document was opened with; with Prefer::kNew, the data that it will be saved
// with, if that is ours. Null when there is none, and when the host fails to tell.
VELTRSecurityData* GetDocSecurityData(PDDoc document, Prefer prefer);

// The same, but raises kHostErrGeneral instead of answering null.
VELTRSecurityData& RequireDocSecurityData(PDDoc document, Prefer prefer);

// Only the data that the document will be saved with.
VELTRSecurityData* GetNewDocSecurityData(PDDoc document);
// The same for those who must not take a host error for "not protected": it passes.
VELTRSecurityData* LookUpNewDocSecurityData(PDDoc document);

}  // namespace veltr

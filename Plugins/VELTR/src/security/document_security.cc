#include "security/document_security.h"

#include "host/atoms.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/pd_model.h"
#include "security/events.h"

namespace veltr {
namespace {

VELTRSecurityData* CurrentData(PDDoc document) {
  if (!HasOurHandler(document)) return nullptr;
  return SecurityDataFromHostPointer(gPDModelHFT->security.GetSecurityData(document));
}

}  // namespace

VELTRSecurityData* LookUpNewDocSecurityData(PDDoc document) {
  const SecurityOps& security = gPDModelHFT->security;
  if (security.GetNewHandlerName(document) != Atom_MicrosoftIRMServices) return nullptr;
  return SecurityDataFromHostPointer(security.GetNewSecurityData(document));
}

bool HasOurHandler(PDDoc document) {
  return gPDModelHFT->security.GetHandlerName(document) == Atom_MicrosoftIRMServices;
}

VELTRSecurityData* GetDocSecurityData(PDDoc document, Prefer prefer) {
  // One frame for both steps: were the current data to stand in for new data that could not be
  // had, the document would be saved with the protection that it was meant to lose.
  VELTRSecurityData* data = nullptr;
  const bool answered = TryHost([&] {
    if (prefer == Prefer::kNew) data = LookUpNewDocSecurityData(document);
    if (!data) data = CurrentData(document);
  });
  if (!answered) RecordEvent("RMSExceptionAcquiringSecData");
  return data;
}

VELTRSecurityData& RequireDocSecurityData(PDDoc document, Prefer prefer) {
  VELTRSecurityData* const data = GetDocSecurityData(document, prefer);
  if (!data) RaiseHostError(kHostErrGeneral);
  return *data;
}

VELTRSecurityData* GetNewDocSecurityData(PDDoc document) {
  VELTRSecurityData* data = nullptr;
  if (!TryHost([&] { data = LookUpNewDocSecurityData(document); }))
    RecordEvent("RMSExceptionAcquiringNewSecData");
  return data;
}

}  // namespace veltr

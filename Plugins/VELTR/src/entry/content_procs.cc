#include "entry/content_procs.h"

#include <string_view>
#include <utility>

#include "dispatch/services_dispatch.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/pd_model.h"
#include "security/document_security.h"
#include "security/events.h"

namespace veltr {
namespace {

// Content is read with the data that the document was opened with, and written with the new.
const VELTRSecurityData& RequireData(NoxDoc noxDoc, Prefer prefer) {
  const PDDoc document = gPDModelHFT->documents.FromNoxDoc(noxDoc);
  if (!document) RaiseHostError(kHostErrGeneral);
  return RequireDocSecurityData(document, prefer);
}

int32_t RunStringProc(decltype(&VELTRServicesDispatch::DecryptString) crypt, Prefer prefer,
                      NoxDoc noxDoc, char* destination, const char* source, int32_t destinationSize,
                      int32_t sourceLength) {
  const VELTRSecurityData* const data =
      ContainOrRaise([&] { return &RequireData(noxDoc, prefer); });
  if (!source || sourceLength < 0 || destinationSize < 0) return 0;
  int64_t length = destinationSize;
  const bool done = ContainOr(false, [&] {
    return crypt(destination, length, std::string_view(source, sourceLength), *data);
  });
  return done && std::in_range<int32_t>(length) ? static_cast<int32_t>(length) : 0;
}

}  // namespace

QSBool RMSAuthorizeProc(NoxDoc noxDoc, void* /*hostData*/, NoxObjHandle /*encryptDict*/,
                        NoxObjHandle /*filterDict*/, QSBool retry) {
  RecordEvent("RMSAuthorizeProc", "1");
  return ContainOrRaise([&] {
    const PDDoc document = gPDModelHFT->documents.FromNoxDoc(noxDoc);
    VELTRSecurityData* const data = document ? GetDocSecurityData(document, Prefer::kNew) : nullptr;
    if (!data) return false;
    const auto mayOpen = [&] {
      return data->CheckPermission(document, kObjectDocument, kOperationOpen) ==
             Permission::kGranted;
    };
    return mayOpen() || (retry && data->Authorize(document) && mayOpen());
  });
}

void RMSNewDecryptStream(NoxDoc noxDoc, void* /*hostData*/, QSStream filter) {
  ContainOrRaise([&] {
    VELTRServicesDispatch::NewDecryptStreamHandler(filter, RequireData(noxDoc, Prefer::kCurrent));
  });
}

void RMSNewEncryptStream(NoxDoc noxDoc, void* /*hostData*/, QSStream filter) {
  ContainOrRaise([&] {
    VELTRServicesDispatch::NewEncryptStreamHandler(filter, RequireData(noxDoc, Prefer::kNew));
  });
}

int32_t RMSDecryptString(NoxDoc noxDoc, void* /*hostData*/, char* destination, const char* source,
                         int32_t destinationSize, int32_t sourceLength) {
  return RunStringProc(VELTRServicesDispatch::DecryptString, Prefer::kCurrent, noxDoc, destination,
                       source, destinationSize, sourceLength);
}

int32_t RMSEncryptString(NoxDoc noxDoc, void* /*hostData*/, char* destination, const char* source,
                         int32_t destinationSize, int32_t sourceLength) {
  return RunStringProc(VELTRServicesDispatch::EncryptString, Prefer::kNew, noxDoc, destination,
                       source, destinationSize, sourceLength);
}

}  // namespace veltr

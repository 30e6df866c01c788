// The security handler's procedures for a document's content; NoxCryptProcs has their contracts.
// No exception leaves them but the host error kHostErrGeneral. Streams and strings raise it when
// their document or its security data cannot be had, lest the host pass them on as they are.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"

namespace veltr {

QSBool RMSAuthorizeProc(NoxDoc noxDoc, void* hostData, NoxObjHandle encryptDict,
                        NoxObjHandle filterDict, QSBool retry);

void RMSNewDecryptStream(NoxDoc noxDoc, void* hostData, QSStream filter);
void RMSNewEncryptStream(NoxDoc noxDoc, void* hostData, QSStream filter);

int32_t RMSDecryptString(NoxDoc noxDoc, void* hostData, char* destination, const char* source,
                         int32_t destinationSize, int32_t sourceLength);
int32_t RMSEncryptString(NoxDoc noxDoc, void* hostData, char* destination, const char* source,
                         int32_t destinationSize, int32_t sourceLength);

}  // namespace veltr

// The security handler's procedures for a document as a whole; CryptHandlerRec has their contracts.
// No exception leaves them but the host error kHostErrGeneral, from those marked [raises].
#pragma once

#include <cstdint>

#include "platform/morvane/security_handler.h"

namespace veltr {

// A dictionary that is not valid gives security data without a licence, which opens nothing.
void* RMSNewSecDataFromEncryptDict(PDDoc document, NoxObjHandle encryptDict);
// [raises]
QSBool RMSNewSecDataFromDocEncryptDict(PDDoc copy, void* hostData, PDDoc document,
                                       NoxObjHandle encryptDict, void** securityData);
// Always null: only a label protects a document.
void* RMSNewSecDataFromUser(PDDoc document);
void RMSFreeSecData(PDDoc document, void* securityData);
// [raises]
QSBool RMSGetSecDataFlag(PDDoc document);

QSBool RMSValidateEncryptDictProc(PDDoc document, NoxObjHandle encryptDict);
// [raises]
void RMSFillEncryptDict(PDDoc document, NoxObjHandle encryptDict);

// What cannot be established is denied.
Permission RMSRequestPermission(PDDoc document, uint32_t objectKind, uint32_t operation);
void RMSFillPermissionTable(PDDoc document, PermissionTable* table);
// [raises]
QSBool RMSGetAuthData(PDDoc document, uint32_t objectKind, uint32_t operation, void** authData);
void RMSFreeAuthData(PDDoc document, void* authData);

QSBool RMSDisplaySecurityInfo(PDDoc document);
// Null after a failure.
QSText RMSGetSecurityInfoText(PDDoc document);

}  // namespace veltr

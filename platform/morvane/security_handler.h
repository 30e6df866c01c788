// What a security handler registers with the host.
//
// `securityData` is the handler's own state for one document. The host keeps the pointer, hands it
// back through PDModel, and has the handler free it.
#pragma once

#include <cstddef>

#include "platform/morvane/types.h"

// A permission is an operation on a kind of object.
inline constexpr uint32_t kObjectKindCount = 11;
inline constexpr uint32_t kOperationCount = 32;

inline constexpr uint32_t kObjectDocument = 1;
inline constexpr uint32_t kOperationEdit = 4;
inline constexpr uint32_t kOperationCopy = 5;
inline constexpr uint32_t kOperationOpen = 8;
inline constexpr uint32_t kOperationSecure = 9;
inline constexpr uint32_t kOperationPrint = 10;

enum class Permission : uint16_t {
  kGranted = 0,
  kUnknownObject = 1,
  kUndecided = 2,
  kDenied = 0xFFFF,
};

struct PermissionTable {
  QSBool granted[kObjectKindCount][kOperationCount];
};

// For handlers that encrypt attachments apart from the document.
struct CryptHandlerAuxProcs {
  uint64_t size;
  int32_t (*attachmentFilterCount)();
  void (*beginAttachment)();
  int32_t (*encryptsAttachmentsOnly)();
  int32_t (*attachmentKeyLength)();
  void (*endAttachment)();
  int32_t (*attachmentNeedsAuthorization)();
  int32_t (*attachmentFlags)();
  void (*releaseAttachmentData)();
};
static_assert(sizeof(CryptHandlerAuxProcs) == 72);

// The handler fills in `filter`, whose base stream holds, or receives, the protected bytes. A
// filter that comes back without procedures is a failure.
using CryptStreamProc = void (*)(NoxDoc document, void* hostData, QSStream filter);

// Answers the number of bytes written, or 0 for a failure. Without a destination it answers the
// size that one must have.
using CryptStringProc = int32_t (*)(NoxDoc document, void* hostData, char* destination,
                                    const char* source, int32_t destinationSize,
                                    int32_t sourceLength);

// For handlers that do their own encryption. Each is a host callback.
struct NoxCryptProcs {
  uint64_t size;
  // Whether the content may be read. With `retry` the handler may turn to the user.
  QSBool (*authorize)(NoxDoc document, void* hostData, NoxObjHandle encryptDict,
                      NoxObjHandle filterDict, QSBool retry);
  int32_t (*filterFlags)();
  CryptStreamProc newDecryptStream;
  CryptStreamProc newEncryptStream;
  CryptStringProc decryptString;
  CryptStringProc encryptString;
  int32_t (*filterVersion)();
};
static_assert(sizeof(NoxCryptProcs) == 64);

struct CryptHandlerRec {
  uint64_t size;
  QSProc reserved1[3];
  // A document with this handler's filter is being opened. Null refuses it.
  void* (*newSecurityDataFromEncryptDict)(PDDoc document, NoxObjHandle encryptDict);
  QSProc reserved5;
  // The user chose this handler to protect the document.
  void* (*newSecurityDataFromUser)(PDDoc document);
  QSProc reserved7;
  // The document is being saved.
  void (*fillEncryptDict)(PDDoc document, NoxObjHandle encryptDict);
  QSProc reserved9;
  void (*freeSecurityData)(PDDoc document, void* securityData);
  void (*documentWillClose)(PDDoc document);
  void (*freeAuthData)(PDDoc document, void* authData);
  void (*getCryptKey)(PDDoc document, char** key, int32_t* keyLength, int32_t* version);
  Permission (*requestPermission)(PDDoc document, uint32_t objectKind, uint32_t operation);
  // Obtains the permission, turning to the user if need be.
  QSBool (*getAuthData)(PDDoc document, uint32_t objectKind, uint32_t operation, void** authData);
  QSBool (*displaySecurityInfo)(PDDoc document);
  QSProc reserved17;
  CryptHandlerAuxProcs* auxProcs;
  QSBool (*validateEncryptDict)(PDDoc document, NoxObjHandle encryptDict);
  NoxCryptProcs* cryptProcs;
  void (*fillPermissionTable)(PDDoc document, PermissionTable* table);
  // Whether the XMP packet is encrypted like any other stream.
  QSBool (*encryptsMetadata)(PDDoc document);
  // Security data for a copy of an open document.
  QSBool (*newSecurityDataFromDocument)(PDDoc copy, void* hostData, PDDoc document,
                                        NoxObjHandle encryptDict, void** securityData);
  // The caller destroys the text.
  QSText (*getSecurityInfoText)(PDDoc document);
  void* (*setTestPermissions)(PDDoc document, QSCabinet permissions);
};
static_assert(sizeof(CryptHandlerRec) == 208);
static_assert(offsetof(CryptHandlerRec, newSecurityDataFromEncryptDict) == 4 * 8);
static_assert(offsetof(CryptHandlerRec, freeSecurityData) == 10 * 8);
static_assert(offsetof(CryptHandlerRec, cryptProcs) == 20 * 8);

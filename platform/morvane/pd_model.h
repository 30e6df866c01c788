// The "PDModel" table: documents and their security.
#pragma once

#include "platform/morvane/security_handler.h"
#include "platform/morvane/types.h"

inline constexpr uint32_t kDocumentNeedsFullSave = 2;
inline constexpr uint32_t kDocumentHasFile = 8;

struct DocumentOps {
  NoxDoc (*GetNoxDoc)(PDDoc document);
  // Null for a Nox document without a model.
  PDDoc (*FromNoxDoc)(NoxDoc document);
  uint32_t (*GetFlags)(PDDoc document);
  // Sets these flags and leaves the others.
  void (*SetFlags)(PDDoc document, uint32_t flags);
};

// A document has the handler that it was opened with and a new one that it will be saved with. The
// two, and their security data, are the same until the new one is set. kNullAtom is no handler.
struct SecurityOps {
  // Takes over the record and the two that it points to, all blocks on the host heap.
  void (*RegisterHandler)(CryptHandlerRec* handler, const char* name, QSText displayName);
  QSAtom (*GetHandlerName)(PDDoc document);
  void* (*GetSecurityData)(PDDoc document);
  QSAtom (*GetNewHandlerName)(PDDoc document);
  void* (*GetNewSecurityData)(PDDoc document);
  // Drops the new security data that was set before.
  void (*SetNewHandler)(PDDoc document, QSAtom name);
  // Takes the data over.
  void (*SetNewSecurityData)(PDDoc document, void* securityData);
  // A document that was opened without a handler grants everything.
  Permission (*RequestPermission)(PDDoc document, uint32_t objectKind, uint32_t operation,
                                  void* authData);
};

struct PDModelTable {
  DocumentOps documents;
  SecurityOps security;
  // The character set of single-byte text in documents.
  HostCharset (*GetHostEncoding)();
};

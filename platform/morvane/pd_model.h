// The "PDModel" table: documents and their security.
#pragma once

#include "platform/morvane/morv_support.h"
#include "platform/morvane/progress.h"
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

// The caller releases a document that it has opened or created.
struct DocumentFileOps {
  // `related`, which may be null, is the document that stands behind the new one.
  PDDoc (*Open)(QSPath path, QSFileSystem fileSystem, PDDoc related, QSBool activate);
  // Blank pages of that size in points. `owner` is for diagnostics.
  PDDoc (*Create)(const void* owner, uint32_t pageCount, uint32_t width, uint32_t height);
  void (*Release)(PDDoc document);  // [never raises]
  // It stays the document's, and tells only its path and its file system. Null for a document in
  // memory.
  QSFile (*GetFile)(PDDoc document);
};

enum class DocumentText : int32_t { kTitle = 0, kAuthor = 1 };

// Pages count from 0. A setter answers false, and changes nothing, for a value that makes no sense.
struct DocumentEditOps {
  int32_t (*GetPageCount)(PDDoc document);
  QSBool (*SetCropBox)(PDDoc document, int32_t page, FixedRect box);
  // The monitor may be null.
  QSBool (*SetRotation)(PDDoc document, int32_t page, int32_t degrees,
                        const ProgressMonitor* monitor, void* clientData);
  // The size of the PDF text with two zero bytes behind it, or 0 for none. A buffer that is large
  // enough is filled.
  int32_t (*GetText)(PDDoc document, DocumentText which, char* buffer, int32_t size);
  // An entry of the Info dictionary, as PDF text. Null bytes remove it.
  QSBool (*SetInfo)(PDDoc document, const char* key, const char* bytes, int32_t length);
  void (*RemoveThumbnails)(PDDoc document);
  void (*RemoveBookmarks)(PDDoc document);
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
  DocumentFileOps files;
  DocumentEditOps editing;
};

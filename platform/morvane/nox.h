// The "Nox" table: the PDF objects of a document.
//
// An object belongs to its document and lives until it is destroyed or the document closes. An
// entry that is given an object of the wrong type raises kHostErrWrongType.
#pragma once

#include "platform/morvane/types.h"

enum class NoxType : uint32_t {
  kNull = 0,
  kInteger = 1,
  kReal = 2,
  kBoolean = 3,
  kName = 4,
  kString = 5,
  kDict = 6,
  kArray = 7,
  kStream = 8,
};

// How much of a stream's encoding is undone when it is read.
enum class NoxStreamMode : uint16_t { kAsStored = 0, kDecrypted = 1, kDecoded = 2 };

inline constexpr uint8_t kNoxStringLiteral = 0;
inline constexpr uint8_t kNoxStringHex = 1;

// Both stop their enumeration by answering false. For an array, `key` is the null object.
using NoxEntryProc = QSBool (*)(NoxObjHandle key, NoxObjHandle value, void* clientData);
using NoxOffsetProc = QSBool (*)(int64_t offset, void* clientData);

struct NoxDocumentOps {
  // A document without a file or a model, which the caller closes. No flags are defined.
  NoxDoc (*New)(uint32_t flags);
  void (*Close)(NoxDoc document);  // [never raises]
  // False for null and for a document that has closed. [never raises]
  QSBool (*IsValid)(NoxDoc document);
  NoxObjHandle (*GetRoot)(NoxDoc document);
  NoxObjHandle (*GetInfo)(NoxDoc document);
  void (*SetDirty)(NoxDoc document, QSBool dirty);
  // The file offsets at which the document's saved revisions end, newest first.
  void (*EnumerateRevisions)(NoxDoc document, NoxOffsetProc proc, void* clientData);
};

struct NoxObjectOps {
  // The one null object, which belongs to no document. [never raises]
  NoxObjHandle (*Null)();
  NoxObjHandle (*NewBoolean)(NoxDoc document, QSBool indirect, QSBool value);
  NoxObjHandle (*NewInteger)(NoxDoc document, QSBool indirect, int32_t value);
  NoxObjHandle (*NewInteger64)(NoxDoc document, QSBool indirect, int64_t value);
  NoxObjHandle (*NewFixed)(NoxDoc document, QSBool indirect, QSFixed value);
  NoxObjHandle (*NewName)(NoxDoc document, QSBool indirect, QSAtom name);
  NoxObjHandle (*NewString)(NoxDoc document, QSBool indirect, const char* bytes, uint32_t length);
  NoxObjHandle (*NewArray)(NoxDoc document, QSBool indirect, uint32_t capacity);
  NoxObjHandle (*NewDict)(NoxDoc document, QSBool indirect, uint32_t capacity);
  // An indirect stream of `length` bytes of `source` from `start` on. With `encode` the bytes are
  // plain, and the filter that `attributes` names is applied. Both objects may be the null object.
  NoxObjHandle (*NewStream)(NoxDoc document, QSStream source, int32_t start, QSBool encode,
                            NoxObjHandle attributes, NoxObjHandle parameters, uint32_t length);
  // A copy in `target`; with `deep`, of the indirect objects that it refers to as well.
  NoxObjHandle (*Copy)(NoxObjHandle object, NoxDoc target, QSBool deep);
  void (*Destroy)(NoxObjHandle object);  // [never raises]

  NoxType (*GetType)(NoxObjHandle object);     // [never raises]
  NoxDoc (*GetDocument)(NoxObjHandle object);  // Null for the null object. [never raises]
  QSBool (*IsIndirect)(NoxObjHandle object);
  QSBool (*Equal)(NoxObjHandle a, NoxObjHandle b);

  QSBool (*BooleanValue)(NoxObjHandle object);
  // These two take an integer or a real, and saturate.
  int32_t (*IntegerValue)(NoxObjHandle object);
  QSFixed (*FixedValue)(NoxObjHandle object);
  QSAtom (*NameValue)(NoxObjHandle object);
  // The bytes stay the host's. `length` may be null.
  const char* (*StringValue)(NoxObjHandle object, uint32_t* length);
  // A block on the host heap with two zero bytes behind the string; the caller frees it.
  char* (*CopyString)(NoxObjHandle object, uint32_t* length);
  // How the string is written to a file: kNoxStringLiteral or kNoxStringHex.
  void (*SetStringForm)(NoxObjHandle object, uint8_t form);

  // A missing key or element is the null object.
  NoxObjHandle (*DictGet)(NoxObjHandle dict, QSAtom key);
  QSBool (*DictKnown)(NoxObjHandle dict, QSAtom key);
  void (*DictPut)(NoxObjHandle dict, QSAtom key, NoxObjHandle value);
  void (*DictRemove)(NoxObjHandle dict, QSAtom key);
  int32_t (*ArrayLength)(NoxObjHandle array);
  NoxObjHandle (*ArrayGet)(NoxObjHandle array, uint32_t index);
  // The array grows to hold `index`.
  void (*ArrayPut)(NoxObjHandle array, uint32_t index, NoxObjHandle value);
  // The entries of a dictionary or an array. False when `proc` stopped it.
  QSBool (*Enumerate)(NoxObjHandle object, NoxEntryProc proc, void* clientData);

  NoxObjHandle (*StreamDict)(NoxObjHandle stream);
  int32_t (*StreamLength)(NoxObjHandle stream);
  // The caller closes the result.
  QSStream (*OpenStream)(NoxObjHandle stream, NoxStreamMode mode);
};

struct NoxTable {
  NoxDocumentOps documents;
  NoxObjectOps objects;
};

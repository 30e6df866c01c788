// Cabinets: the host's key-value containers.
#pragma once

#include "platform/morvane/types.h"

enum class CabinetType : int16_t {
  kAbsent = -1,
  kBool = 0,
  kInt = 1,
  kAtom = 2,
  kReal = 3,
  kString = 4,
  kText = 5,
  kBinary = 6,
  kPointer = 7,
  kCabinet = 8,
  kNull = 9,
  kInt64 = 10,
};

// False stops the enumeration.
using CabinetEnumProc = QSBool (*)(QSCabinet cabinet, const char* key, CabinetType type,
                                   void* clientData);

// Keys keep the order in which they were first put. A getter answers its fallback, or null, when
// the key is absent or of another type; what it points to stays the cabinet's. A putter takes over
// the text, the cabinet or the host-heap block that it is given.
struct CabinetOps {
  // The caller destroys the result of these two.
  QSCabinet (*New)();
  QSCabinet (*Duplicate)(QSCabinet cabinet);
  void (*Destroy)(QSCabinet cabinet);  // [never raises]

  void (*MakeEmpty)(QSCabinet cabinet);
  void (*Remove)(QSCabinet cabinet, const char* key);
  QSBool (*Equal)(QSCabinet a, QSCabinet b);
  uint32_t (*Count)(QSCabinet cabinet);
  QSBool (*HasKey)(QSCabinet cabinet, const char* key);
  CabinetType (*GetType)(QSCabinet cabinet, const char* key);
  // False when `proc` stopped it. The keys stay valid until their entries are removed.
  QSBool (*Enumerate)(QSCabinet cabinet, CabinetEnumProc proc, void* clientData);

  QSBool (*GetBool)(QSCabinet cabinet, const char* key, QSBool fallback);
  int32_t (*GetInt)(QSCabinet cabinet, const char* key, int32_t fallback);
  int64_t (*GetInt64)(QSCabinet cabinet, const char* key, int64_t fallback);
  QSAtom (*GetAtom)(QSCabinet cabinet, const char* key, QSAtom fallback);
  double (*GetReal)(QSCabinet cabinet, const char* key, double fallback);
  const char* (*GetString)(QSCabinet cabinet, const char* key);
  QSText (*GetText)(QSCabinet cabinet, const char* key);
  const void* (*GetBinary)(QSCabinet cabinet, const char* key, uint32_t* length);
  void* (*GetPointer)(QSCabinet cabinet, const char* key);
  QSCabinet (*GetCabinet)(QSCabinet cabinet, const char* key);

  void (*PutBool)(QSCabinet cabinet, const char* key, QSBool value);
  void (*PutInt)(QSCabinet cabinet, const char* key, int32_t value);
  void (*PutInt64)(QSCabinet cabinet, const char* key, int64_t value);
  void (*PutAtom)(QSCabinet cabinet, const char* key, QSAtom value);
  void (*PutReal)(QSCabinet cabinet, const char* key, double value);
  void (*PutNull)(QSCabinet cabinet, const char* key);
  // Single-byte or FE FF-marked text; null stores a null entry.
  void (*PutString)(QSCabinet cabinet, const char* key, char* value);
  void (*PutText)(QSCabinet cabinet, const char* key, QSText value);
  void (*PutBinary)(QSCabinet cabinet, const char* key, void* bytes, uint32_t length);
  // `type` names what the block holds.
  void (*PutPointer)(QSCabinet cabinet, const char* key, const char* type, void* block);
  void (*PutCabinet)(QSCabinet cabinet, const char* key, QSCabinet value);
};

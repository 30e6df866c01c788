// The "Core" table, which comes with the handshake.
#pragma once

#include "platform/morvane/types.h"

// Errors travel through a stack of frames. Raising removes the innermost frame and calls its
// handler, which must not return.
struct ErrorOps {
  void (*PushFrame)(void (*handler)());  // [never raises]
  void (*PopFrame)();                    // [never raises]
  void (*Raise)(HostErrorCode code);
  // The code that was raised last. [never raises]
  HostErrorCode (*LastCode)();
};

struct AtomOps {
  QSAtom (*FromString)(const char* name);
  // The text lives as long as the host; null for an unknown atom.
  const char* (*GetString)(QSAtom atom);
};

struct CallbackOps {
  // Gives a procedure of the same signature that runs `proc` on behalf of the extension.
  QSProc (*Make)(ExtensionId extension, QSProc proc);
  void (*Destroy)(QSProc callback);  // [never raises]
};

struct CoreTable {
  ErrorOps errors;
  AtomOps atoms;
  CallbackOps callbacks;
  // Null when there is no such table at `version` or later. It lives as long as the host.
  const void* (*GetTable)(QSAtom name, uint32_t version);
  // A fact about the host, such as "Product"; null when it has none. The text stays the host's.
  const char* (*GetConfiguration)(QSAtom key);
};

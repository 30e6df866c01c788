// What tells the user that work is going on: the progress monitor and the cursor.
#pragma once

#include "platform/morvane/types.h"

struct ProgressMonitor {
  uint64_t size;
  void (*Begin)(void* clientData);
  void (*End)(void* clientData);  // [never raises]
  void (*SetDuration)(uint32_t duration, void* clientData);
  void (*SetValue)(uint32_t value, void* clientData);
  uint32_t (*GetDuration)(void* clientData);
  uint32_t (*GetValue)(void* clientData);
  void (*SetText)(QSText text, void* clientData);
};
static_assert(sizeof(ProgressMonitor) == 8 * sizeof(void*));

struct ProgressOps {
  // Null when the host shows no progress. Both results stay the host's.
  const ProgressMonitor* (*GetMonitor)(void** clientData);
};

inline constexpr int32_t kArrowCursor = 0;
inline constexpr int32_t kWaitCursor = 1112;

// Null is no cursor. On Windows any HCURSOR may be set. [never raises]
struct CursorOps {
  HostCursor (*Get)();
  void (*Set)(HostCursor cursor);
  // The cursor stays the host's; the arrow for a number that the host does not know.
  HostCursor (*GetStandard)(int32_t number);
  // A busy host shows the wait cursor and takes no input. No flags are defined.
  void (*SetBusy)(QSBool busy, uint32_t flags);
};

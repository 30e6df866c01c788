// The "SandboxHFT" table: how a sandboxed plug-in reaches a process outside the sandbox.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"

// A HANDLE for overlapped I/O on Windows, a socket on Linux.
using HostPipe = intptr_t;
inline constexpr HostPipe kNoHostPipe = -1;

struct BrokerOps {
  QSBool (*IsAvailable)();
  // Starts the broker program of that name and answers a handle to its pipe, or kNoHostPipe. The
  // handle is the caller's to close. The pipe and the broker stay the host's: it ends both when the
  // plug-in is unloaded, or asks again. The broker may read and write this process's memory.
  HostPipe (*OpenPipe)(const char* executable);
};

struct SandboxTable {
  BrokerOps broker;
};

// The "MorvSupport" table: heap, streams, files, table servers and fixed-point arithmetic.
#pragma once

#include <cstddef>

#include "platform/morvane/file_system.h"
#include "platform/morvane/stream.h"
#include "platform/morvane/types.h"

struct HeapOps {
  // Null when there is no memory; a failed reallocation leaves the block as it is. [never raises]
  void* (*Allocate)(size_t size);
  void* (*Reallocate)(void* block, size_t size);
  void (*Free)(void* block);  // [never raises]
};

inline constexpr uint32_t kUnknownTableVersion = 0xFFFFFFFF;

using TableServer = struct TableServerRec*;
// Answers the table for a client that asks for `version`, or null.
using TableProviderProc = const void* (*)(TableServer server, uint32_t version);

struct TableDescriptor {
  uint32_t size;
  uint32_t entryCount;
  uint32_t flags;
  const void* entries;  // `entryCount` procedures.
};
static_assert(sizeof(TableDescriptor) == 24);

struct TableOps {
  uint32_t (*GetVersion)(const void* table);
  // False for null.
  QSBool (*IsValid)(const void* table);
  // Serves `name` through the provider, a host callback, until the plug-in is unloaded. The
  // optional `destroy` is then called with the client data.
  TableServer (*NewServer)(const char* name, TableProviderProc provider,
                           void (*destroy)(void* clientData), void* clientData);
  // A table with a copy of the entries. It stays the host's.
  const void* (*NewTable)(TableServer server, const TableDescriptor* descriptor);
};

// In PDF order: (x, y) maps to (a x + c y + e, b x + d y + f).
struct FixedMatrix {
  QSFixed a, b, c, d, e, f;
};

struct FixedPoint {
  QSFixed x, y;
};

struct FixedRect {
  QSFixed left, top, right, bottom;

  bool operator==(const FixedRect&) const = default;
};

// Results are rounded to the nearest value and saturate.
struct FixedOps {
  QSFixed (*Multiply)(QSFixed a, QSFixed b);
  QSFixed (*Divide)(QSFixed a, QSFixed b);
  QSFixed (*FromFloat)(double value);
  double (*ToFloat)(QSFixed value);
  // At most `decimals` decimals and no trailing zeros, cut to fit the buffer.
  void (*ToText)(QSFixed value, char* buffer, size_t size, uint32_t decimals);
  // The matrix that applies `first` and then `second`; `result` may be either of them.
  void (*Concatenate)(FixedMatrix* result, const FixedMatrix* first, const FixedMatrix* second);
  // Answers `destination`.
  FixedPoint* (*Transform)(const FixedPoint* source, const FixedMatrix* matrix,
                           FixedPoint* destination);
};

// The host must not unload any of the document's objects.
inline constexpr uint32_t kNoxDocPinned = 0x1000;

struct MorvSupportTable {
  HeapOps heap;
  StreamOps streams;
  TableOps tables;
  FixedOps fixed;
  // Sets the bits of `mask` as they are in `flags`, and answers all flags as they were before.
  // [never raises]
  uint32_t (*ExchangeDocumentFlags)(NoxDoc document, uint32_t flags, uint32_t mask);
  FileSystemOps fileSystems;
  PathOps paths;
  ItemOps items;
  FolderOps folders;
  FileOps files;
};

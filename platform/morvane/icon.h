// Icons: bundles of images for the states of a control, and the records that describe one icon.
#pragma once

#include <cstddef>

#include "platform/morvane/types.h"

// A bundle stays the host's, and lives as long as the host.
using IconBundle = struct IconBundleRec*;

enum class IconState : uint16_t { kNormal = 0, kDisabled = 1, kHighlighted = 2 };

enum class IconBundleKind : int32_t {
  kImages = 0,
  kPacked = 1,  // One stream holds all the states.
};

struct IconBundleEntry {
  QSStream stream;
  IconState state;
};
static_assert(sizeof(IconBundleEntry) == 16);

struct IconSize {
  int32_t width, height;
};

// Answers null for a name that it does not know, and must let nothing escape.
using IconProviderProc = IconBundle (*)(const char* name);

struct IconBundleOps {
  // Takes the streams over.
  IconBundle (*New)(IconBundleKind kind, const IconBundleEntry* entries, uint32_t count);
};

struct IconOps {
  // The host's own icon of that name, or else the provider's; null for none.
  IconBundle (*Find)(const char* name);
  void (*GetSize)(IconBundle icon, IconSize* size);
  // Answers the provider that was registered before. Either may be null. [never raises]
  IconProviderProc (*ExchangeProvider)(IconProviderProc provider);
};

// Every icon record is a block on the host heap that begins like this. The version tells the rest.
struct IconRecordHeader {
  char tags[8] = {'C', 'I', 'V', 'A', 'U', 'B', 'N', 'O'};
  uint32_t version = 0;
};

struct SystemIconRecord {
  IconRecordHeader header = {.version = 0x50000};
  void* icons[2] = {};  // Each an HICON, or null.
};
static_assert(sizeof(SystemIconRecord) == 32 && offsetof(SystemIconRecord, icons) == 16);

struct IconDataRecord;

// They must let nothing escape.
struct IconDataProcs {
  uint64_t size;
  uint64_t flags;  // None are defined.
  void (*GetSize)(IconDataRecord* record, IconSize* size);
  uint32_t (*GetDataLength)(IconDataRecord* record);
  // Null on failure. The caller closes the stream.
  QSStream (*OpenData)(IconDataRecord* record);
  void (*Destroy)(IconDataRecord* record);
  QSProc reserved;
};
static_assert(sizeof(IconDataProcs) == 56);

struct IconDataRecord {
  IconRecordHeader header = {.version = 0x60000};
  const IconDataProcs* procs = nullptr;
  void* clientData = nullptr;
  void* reserved = nullptr;
};
static_assert(sizeof(IconDataRecord) == 40 && offsetof(IconDataRecord, procs) == 16);

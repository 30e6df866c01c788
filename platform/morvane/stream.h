// Host streams.
#pragma once

#include <cstddef>

#include "platform/morvane/types.h"

inline constexpr int32_t kEndOfStream = -1;

inline constexpr uint32_t kStreamAtEnd = 4;
inline constexpr uint32_t kStreamFailed = 8;

struct QSStreamProcs {
  // The block is used up: refill it, and take and answer its first byte, or kEndOfStream.
  int32_t (*read)(QSStream stream);
  // The block is full: drain it, and take `byte`, which did not fit.
  int32_t (*write)(int32_t byte, QSStream stream);
  int32_t (*unget)(int32_t byte, QSStream stream);
  int32_t (*flush)(QSStream stream);
  int32_t (*close)(QSStream stream);
  int32_t (*reset)(QSStream stream);
  // The filter on top of this stream has ended and will not touch it again.
  int32_t (*detach)(QSStream stream);
};

// Every stream begins with this record. A security handler fills it in for a filter stream; the
// host then moves bytes through the block by itself and calls a procedure only at the block's end.
struct QSStreamRec {
  int32_t count;  // Bytes left to read, or room left to write.
  char* position;
  char* block;
  uint32_t flags;
  QSStreamProcs procs;
  QSStream base;
  int32_t blockSize;
  void* clientData;
};

// What stands behind a stream that a plug-in serves. Neither procedure may let anything escape.
struct StreamProcedures {
  uint64_t size;
  // Answers the number of bytes read, and 0 at the end.
  size_t (*read)(char* buffer, size_t size, void* clientData);
  void (*destroy)(void* clientData);
  QSProc reserved[3];
};
static_assert(sizeof(StreamProcedures) == 48);

struct StreamOps {
  // Reads from `bytes`, which must outlive the stream. The caller closes it.
  QSStream (*OpenMemory)(const char* bytes, uint32_t length);
  // Copies the record and takes the client data over. The caller closes the stream.
  QSStream (*OpenProcedures)(const StreamProcedures* procedures, void* clientData);
  // As fread and fwrite: both answer the number of whole items.
  size_t (*Read)(void* buffer, size_t itemSize, size_t itemCount, QSStream stream);
  size_t (*Write)(const void* bytes, size_t itemSize, size_t itemCount, QSStream stream);
  // The length of a stream over memory, such as the response to a web request.
  size_t (*Length)(QSStream stream);
  void (*Close)(QSStream stream);  // [never raises]
};

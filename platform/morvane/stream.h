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

struct StreamOps {
  // Reads from `bytes`, which must outlive the stream. The caller closes it.
  QSStream (*OpenMemory)(const char* bytes, uint32_t length);
  // As fread and fwrite: both answer the number of whole items.
  size_t (*Read)(void* buffer, size_t itemSize, size_t itemCount, QSStream stream);
  size_t (*Write)(const void* bytes, size_t itemSize, size_t itemCount, QSStream stream);
  // The length of a stream over memory, such as the response to a web request.
  size_t (*Length)(QSStream stream);
  void (*Close)(QSStream stream);  // [never raises]
};

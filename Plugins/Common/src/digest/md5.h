// The MD5 digest of RFC 1321. Collisions can be made at will: use it for no kind of protection.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/morvane/types.h"

namespace veltr {

using Md5Digest = std::array<uint8_t, 16>;

struct Md5Context {
  std::array<uint32_t, 4> state;
  uint32_t bitCountLow;
  uint32_t bitCountHigh;
  std::array<uint8_t, 64> buffer;
};
static_assert(sizeof(Md5Context) == 88);
static_assert(offsetof(Md5Context, bitCountLow) == 16 && offsetof(Md5Context, buffer) == 24);

void Md5Init(Md5Context& context);
void Md5Update(Md5Context& context, const void* bytes, uint32_t count);
// Leaves the context zeroed.
void Md5Final(Md5Digest& digest, Md5Context& context);

// Md5Update as the procedure of a host stream. Answers `count`.
uint32_t Md5UpdateProc(const char* bytes, uint32_t count, void* context);

// Reads the stream to its end, and answers how many bytes that were.
uint64_t Md5DigestStream(QSStream stream, Md5Digest& digest);

inline bool Md5DigestEqual(const Md5Digest& a, const Md5Digest& b) { return a == b; }
inline bool Md5DigestIsZero(const Md5Digest& digest) { return digest == Md5Digest{}; }

}  // namespace veltr

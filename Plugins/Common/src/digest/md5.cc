#include "digest/md5.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "host/tables.h"
#include "platform/morvane/morv_support.h"

namespace veltr {
namespace {

static_assert(std::endian::native == std::endian::little, "Words are copied to and from bytes");

constexpr size_t kBlockSize = sizeof(Md5Context::buffer);
constexpr size_t kWordsPerBlock = kBlockSize / sizeof(uint32_t);
constexpr size_t kStreamReadSize = 1024;

constexpr std::array<uint32_t, 4> kInitialState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// For each step, counted from 1, the integer part of 2^32 * |sin(step)|.
constexpr uint32_t kSines[] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// A round takes each word of the block once, in an order of its own.
struct Round {
  uint32_t (*mix)(uint32_t x, uint32_t y, uint32_t z);
  size_t firstWord;
  size_t wordStride;
  std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }, 0, 1, {7, 12, 17, 22}},
    {[](uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }, 1, 5, {5, 9, 14, 20}},
    {[](uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }, 5, 3, {4, 11, 16, 23}},
    {[](uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }, 0, 7, {6, 10, 15, 21}},
};
static_assert(std::size(kSines) == std::size(kRounds) * kWordsPerBlock);

void DigestBuffer(Md5Context& context) {
  const auto words = std::bit_cast<std::array<uint32_t, kWordsPerBlock>>(context.buffer);
  std::array<uint32_t, 4> state = context.state;
  const uint32_t* sine = kSines;
  for (const Round& round : kRounds) {
    for (size_t step = 0; step < kWordsPerBlock; ++step) {
      const auto [a, b, c, d] = state;
      const uint32_t word = words[(round.firstWord + step * round.wordStride) % kWordsPerBlock];
      const int rotation = round.rotations[step % round.rotations.size()];
      state = {d, b + std::rotl(a + round.mix(b, c, d) + word + *sine++, rotation), b, c};
    }
  }
  for (size_t i = 0; i < state.size(); ++i) context.state[i] += state[i];
}

uint64_t BitCount(const Md5Context& context) {
  return uint64_t{context.bitCountHigh} << 32 | context.bitCountLow;
}

size_t BufferedBytes(const Md5Context& context) { return context.bitCountLow / 8 % kBlockSize; }

}  // namespace

void Md5Init(Md5Context& context) { context = {kInitialState, 0, 0, {}}; }

void Md5Update(Md5Context& context, const void* bytes, uint32_t count) {
  size_t buffered = BufferedBytes(context);
  const uint64_t bitCount = BitCount(context) + uint64_t{count} * 8;
  context.bitCountLow = static_cast<uint32_t>(bitCount);
  context.bitCountHigh = static_cast<uint32_t>(bitCount >> 32);

  for (size_t done = 0; done < count; buffered = 0) {
    const size_t taken = std::min(count - done, kBlockSize - buffered);
    std::memcpy(&context.buffer[buffered], static_cast<const char*>(bytes) + done, taken);
    done += taken;
    if (buffered + taken == kBlockSize) DigestBuffer(context);
  }
}

void Md5Final(Md5Digest& digest, Md5Context& context) {
  // One set bit, then clear bits until the length is all that fits into the block.
  constexpr uint8_t kFirstPadding = 0x80;
  constexpr uint8_t kPadding = 0;
  const uint64_t bitCount = BitCount(context);
  Md5Update(context, &kFirstPadding, 1);
  while (BufferedBytes(context) != kBlockSize - sizeof bitCount) Md5Update(context, &kPadding, 1);
  Md5Update(context, &bitCount, sizeof bitCount);
  digest = std::bit_cast<Md5Digest>(context.state);
  context = {};
}

uint32_t Md5UpdateProc(const char* bytes, uint32_t count, void* context) {
  Md5Update(*static_cast<Md5Context*>(context), bytes, count);
  return count;
}

uint64_t Md5DigestStream(QSStream stream, Md5Digest& digest) {
  Md5Context context;
  Md5Init(context);
  char block[kStreamReadSize];
  uint64_t total = 0;
  while (const size_t count = gMorvSupportHFT->streams.Read(block, 1, sizeof block, stream)) {
    Md5Update(context, block, static_cast<uint32_t>(count));
    total += count;
  }
  Md5Final(digest, context);
  return total;
}

}  // namespace veltr

// One message on the broker's pipe, in little-endian 64-bit words:
//
//   "KROM"  id  n  total words  n type words  "MORK"  n payloads  "BANG"
//
// A scalar's payload is one word. A string's is a count word, and then its bytes or UTF-16 units,
// padded with zeros to a whole word. Only the low half of a word counts, except in a 64-bit value.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rpc/argument.h"

namespace veltr {

static_assert(std::endian::native == std::endian::little, "words and units are copied as they are");

inline constexpr uint32_t RPC_MAGIC_KROM = 0x4D4F524B;
inline constexpr uint32_t RPC_MAGIC_MORK = 0x4B524F4D;
inline constexpr uint32_t RPC_MAGIC_BANG = 0x474E4142;
inline constexpr uint32_t RPC_TYPE_BYTES_FLAG = 0x40000000;
inline constexpr uint32_t RPC_TYPE_WIDE_FLAG = 0x80000000;
inline constexpr size_t RPC_MAX_FRAME_WORDS = 0x800000;
inline constexpr size_t RPC_MAX_ARGS = 20;

inline constexpr size_t kRpcWordSize = 8;
inline constexpr size_t kRpcHeaderWords = 4;

constexpr size_t RoundUpToWords(size_t size) {
  return (size + kRpcWordSize - 1) / kRpcWordSize * kRpcWordSize;
}

// Builds one frame after another in the same memory: Begin, one Add for each value, Finish.
class RpcFrame {
 public:
  void Begin(int32_t methodId, size_t count);

  // Each is false for a tag of another kind, a value too many, and a frame that grows too long.
  bool AddScalar(uint32_t tag, uint64_t value);
  bool AddBytes(uint32_t tag, std::string_view bytes);
  bool AddWide(uint32_t tag, std::u16string_view units);

  // False unless the frame holds its `count` values, and that is one to RPC_MAX_ARGS.
  bool Finish();

  std::string_view Bytes() const { return bytes_; }

 private:
  bool AddValue(uint32_t typeWord, uint64_t firstWord, std::string_view data);
  void SetWord(size_t index, uint64_t word);
  void AppendWord(uint64_t word);

  std::string bytes_;
  size_t count_ = 0;
  size_t added_ = 0;
};

// Adds the argument to the frame, and empties its strings.
bool RpcSerializeArgument(RpcFrame& frame, RpcArgument& argument);

}  // namespace veltr

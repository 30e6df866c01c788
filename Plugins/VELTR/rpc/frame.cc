/*
 * Lays out one frame in a single string. Begin reserves the header and the type words, each Add
 * fills the next type word in place and appends its payload, and Finish closes the frame and
 * writes its length. A refused value changes nothing.
 */
#include "rpc/frame.h"

#include <cstring>

namespace veltr {
namespace {

enum HeaderWord : size_t { kMagicWord, kIdWord, kCountWord, kTotalWord };

}  // namespace

void RpcFrame::Begin(int32_t methodId, size_t count) {
  // A count over the limit becomes 0, at which AddValue and Finish both refuse, so the caller
  // learns of it there.
  count_ = count <= RPC_MAX_ARGS ? count : 0;
  added_ = 0;
  // For two values this makes 4 + 2 + 1 = 7 words: types at 4 and 5, "MORK" at 6.
  bytes_.assign((kRpcHeaderWords + count_ + 1) * kRpcWordSize, '\0');
  SetWord(kMagicWord, RPC_MAGIC_KROM);
  SetWord(kIdWord, static_cast<uint32_t>(methodId));
  SetWord(kCountWord, count_);
  SetWord(kRpcHeaderWords + count_, RPC_MAGIC_MORK);
}

bool RpcFrame::AddScalar(uint32_t tag, uint64_t value) {
  return IsScalarTag(tag) && AddValue(tag, NarrowScalar(tag, value), {});
}

bool RpcFrame::AddBytes(uint32_t tag, std::string_view bytes) {
  return IsBytesTag(tag) && AddValue(tag | RPC_TYPE_BYTES_FLAG, bytes.size(), bytes);
}

bool RpcFrame::AddWide(uint32_t tag, std::u16string_view units) {
  const std::string_view bytes(reinterpret_cast<const char*>(units.data()),
                               units.size() * sizeof(char16_t));
  return IsWideTag(tag) && AddValue(tag | RPC_TYPE_WIDE_FLAG, units.size(), bytes);
}

bool RpcFrame::Finish() {
  if (count_ == 0 || added_ != count_) return false;
  AppendWord(RPC_MAGIC_BANG);
  // Set after "BANG" is appended, because the total includes that word.
  SetWord(kTotalWord, bytes_.size() / kRpcWordSize);
  return true;
}

bool RpcFrame::AddValue(uint32_t typeWord, uint64_t firstWord, std::string_view data) {
  const size_t end = bytes_.size() + kRpcWordSize + RoundUpToWords(data.size());
  const size_t endWithTrailer = end + kRpcWordSize;
  if (added_ == count_ || endWithTrailer > RPC_MAX_FRAME_WORDS * kRpcWordSize) return false;

  // With room for every later value's first word, so that a long content is not moved again.
  if (endWithTrailer > bytes_.capacity()) bytes_.reserve(endWithTrailer + count_ * kRpcWordSize);
  // Sign-extended, so the wide flag fills the high half.
  SetWord(kRpcHeaderWords + added_++, static_cast<uint64_t>(static_cast<int32_t>(typeWord)));
  AppendWord(firstWord);
  // The resize pads with zeros: 5 bytes of data take up 8.
  if (!data.empty()) bytes_.append(data).resize(end);
  return true;
}

void RpcFrame::SetWord(size_t index, uint64_t word) {
  std::memcpy(&bytes_[index * kRpcWordSize], &word, kRpcWordSize);
}

void RpcFrame::AppendWord(uint64_t word) {
  bytes_.append(reinterpret_cast<const char*>(&word), kRpcWordSize);
}

bool RpcSerializeArgument(RpcFrame& frame, RpcArgument& argument) {
  // The tag lets one Add at most write; the strings are emptied even if it fails.
  const bool added = frame.AddScalar(argument.tag, argument.scalar) ||
                     frame.AddBytes(argument.tag, argument.bytes) ||
                     frame.AddWide(argument.tag, argument.wide);
  argument.Clear();
  return added;
}

}  // namespace veltr

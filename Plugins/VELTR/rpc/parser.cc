/*
 * Reads frames from a growing buffer in four stages: header, type words, payloads, trailer. Feed
 * adds bytes, and Step runs the stages until one lacks words, the message is whole, or it is
 * malformed. No word is taken before its stage's words are all buffered, so a stage that ran short
 * simply runs again later. The cursor marks what has been consumed, and the remaining count keeps
 * values inside the announced frame.
 */
#include "rpc/parser.h"

#include <algorithm>
#include <cstring>

namespace veltr {
namespace {

constexpr uint32_t kMaxAnnouncedCount = 100;

}  // namespace

RpcArgument* RpcMessage::NextValue(uint32_t tag) {
  if (count == values.size()) return nullptr;
  RpcArgument& value = values[count++];
  // Slots are reused from message to message, so the old content must go first.
  value.Clear();
  value.scalar = 0;
  value.tag = static_cast<RpcTag>(tag);
  return &value;
}

bool RpcMessage::AddScalar(uint32_t tag, uint64_t word) {
  RpcArgument* const value = IsScalarTag(tag) ? NextValue(tag) : nullptr;
  if (!value) return false;
  value->scalar = NarrowScalar(tag, word);
  return true;
}

bool RpcMessage::AddBytes(uint32_t tag, std::string_view bytes) {
  RpcArgument* const value = IsBytesTag(tag) ? NextValue(tag) : nullptr;
  if (!value) return false;
  // Text ends at its first NUL: "ab\0c" becomes "ab". Without a NUL, find gives npos and substr
  // keeps everything.
  value->bytes = tag == RPC_ARG_CSTRING ? bytes.substr(0, bytes.find('\0')) : bytes;
  return true;
}

bool RpcMessage::AddWide(uint32_t tag, std::string_view unitBytes) {
  RpcArgument* const value = IsWideTag(tag) ? NextValue(tag) : nullptr;
  if (!value) return false;
  std::u16string& wide = value->wide;
  wide.resize(unitBytes.size() / sizeof(char16_t));
  unitBytes.copy(reinterpret_cast<char*>(wide.data()), wide.size() * sizeof(char16_t));
  // With no NUL, find gives npos, and min then leaves the size as it is.
  if (tag == RPC_ARG_WCSTRING) wide.resize(std::min(wide.find(u'\0'), wide.size()));
  return true;
}

bool RpcMessageParser::Feed(std::string_view bytes) {
  if (!bytes.empty()) {
    // What has been read goes only now, so that many frames in one piece take linear time.
    buffer_.erase(0, cursor_);
    cursor_ = 0;
    buffer_.append(bytes);
  }
  // Frames are made of whole words, so a remainder, as with 12 bytes, means that more is to come.
  if (buffer_.size() % kRpcWordSize != 0) return true;
  return Step() == RPC_STEP_NEED_BYTES;
}

RpcStep RpcMessageParser::Step() {
  // A malformed result stays until Reset, because the cursor may have stopped in the middle of a
  // frame.
  if (lastResult_ == RPC_STEP_MALFORMED) return lastResult_;
  do {
    lastResult_ = RunStage();
  } while (lastResult_ == RPC_STEP_CONTINUE);
  return lastResult_;
}

void RpcMessageParser::Reset() {
  message_.count = 0;
  message_.methodId = -1;
  state_ = RPC_STATE_HEADER;
  lastResult_ = RPC_STEP_NEED_BYTES;
}

void RpcMessageParser::Discard() {
  Reset();
  buffer_.clear();
  cursor_ = 0;
}

RpcStep RpcMessageParser::RunStage() {
  switch (state_) {
    case RPC_STATE_HEADER: return ParseHeader();
    case RPC_STATE_TYPES: return ParseTypes();
    case RPC_STATE_PAYLOADS: return ParsePayloads();
    case RPC_STATE_TRAILER: return ParseTrailer();
    case RPC_STATE_DONE: break;
  }
  // Reached by stepping on after a whole message: Reset must come before the next one.
  return RPC_STEP_MALFORMED;
}

RpcStep RpcMessageParser::ParseHeader() {
  if (!HasWords(kRpcHeaderWords)) return RPC_STEP_NEED_BYTES;
  remaining_ = kRpcHeaderWords;
  const uint32_t magic = TakeLowHalf();
  const auto methodId = static_cast<int32_t>(TakeLowHalf());
  const uint32_t count = TakeLowHalf();
  const uint32_t total = TakeLowHalf();
  if (magic != RPC_MAGIC_KROM || methodId < 0 || count == 0 || count > kMaxAnnouncedCount ||
      total <= kRpcHeaderWords || total > RPC_MAX_FRAME_WORDS) {
    return RPC_STEP_MALFORMED;
  }
  // Stored before the last check, so a frame that announces 21 to 100 values is refused with its
  // id already noted.
  message_.methodId = methodId;
  announcedCount_ = count;
  // The total is known to exceed 4, so this can't wrap. Two values need at least 6 more words, a
  // total of 10.
  remaining_ = total - kRpcHeaderWords;
  // Each value takes a type word and a payload word at least, and two magic words are to come.
  if (count > RPC_MAX_ARGS || remaining_ < 2 * announcedCount_ + 2) return RPC_STEP_MALFORMED;
  return Enter(RPC_STATE_TYPES);
}

RpcStep RpcMessageParser::ParseTypes() {
  if (!HasWords(announcedCount_ + 1)) return RPC_STEP_NEED_BYTES;
  for (size_t i = 0; i < announcedCount_; ++i) typeWords_[i] = TakeLowHalf();
  return TakeLowHalf() == RPC_MAGIC_MORK ? Enter(RPC_STATE_PAYLOADS) : RPC_STEP_MALFORMED;
}

RpcStep RpcMessageParser::ParsePayloads() {
  // Waits for the whole rest of the frame, "BANG" included, so ParseValue need only compare with
  // remaining_.
  if (!HasWords(remaining_)) return RPC_STEP_NEED_BYTES;
  for (size_t i = 0; i < announcedCount_; ++i) {
    if (!ParseValue(typeWords_[i])) return RPC_STEP_MALFORMED;
  }
  return Enter(RPC_STATE_TRAILER);
}

bool RpcMessageParser::ParseValue(uint32_t typeWord) {
  if (remaining_ == 0) return false;
  const bool isBytes = (typeWord & RPC_TYPE_BYTES_FLAG) != 0;
  if (!isBytes && (typeWord & RPC_TYPE_WIDE_FLAG) == 0) {
    return message_.AddScalar(typeWord, TakeWord());
  }
  // Taken as unsigned, a negative count runs past any frame.
  const size_t size = TakeLowHalf() * (isBytes ? sizeof(char) : sizeof(char16_t));
  // Five bytes take 1 word; five UTF-16 units are 10 bytes and take 2.
  const size_t words = RoundUpToWords(size) / kRpcWordSize;
  if (words > remaining_) return false;
  const std::string_view data(buffer_.data() + cursor_, size);
  cursor_ += words * kRpcWordSize;
  remaining_ -= words;
  return isBytes ? message_.AddBytes(typeWord & ~RPC_TYPE_BYTES_FLAG, data)
                 : message_.AddWide(typeWord & ~RPC_TYPE_WIDE_FLAG, data);
}

RpcStep RpcMessageParser::ParseTrailer() {
  // Exactly one word must be left. Payloads that fall short of the announced total, or use up the
  // trailer's word, make the frame malformed.
  if (remaining_ != 1 || TakeLowHalf() != RPC_MAGIC_BANG) return RPC_STEP_MALFORMED;
  state_ = RPC_STATE_DONE;
  return RPC_STEP_COMPLETE;
}

uint64_t RpcMessageParser::TakeWord() {
  uint64_t word = 0;
  // Checks no bounds itself; callers make sure of the word through HasWords or remaining_.
  std::memcpy(&word, buffer_.data() + cursor_, kRpcWordSize);
  cursor_ += kRpcWordSize;
  --remaining_;
  return word;
}

RpcStep RpcMessageParser::Enter(RpcState state) {
  state_ = state;
  return RPC_STEP_CONTINUE;
}

}  // namespace veltr

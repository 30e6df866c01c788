// Turns the bytes of the broker's pipe back into messages. It trusts none of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rpc/argument.h"
#include "rpc/frame.h"

namespace veltr {

struct RpcMessage {
  // Each is false for a tag of another kind, and when the message is full.
  bool AddScalar(uint32_t tag, uint64_t word);
  bool AddBytes(uint32_t tag, std::string_view bytes);
  bool AddWide(uint32_t tag, std::string_view unitBytes);

  size_t count = 0;
  std::array<RpcArgument, RPC_MAX_ARGS> values;
  int32_t methodId = -1;

 private:
  RpcArgument* NextValue(uint32_t tag);
};

enum RpcState : uint32_t {
  RPC_STATE_HEADER = 0,
  RPC_STATE_TYPES = 1,
  RPC_STATE_PAYLOADS = 2,
  RPC_STATE_TRAILER = 3,
  RPC_STATE_DONE = 4,
};

enum RpcStep : uint32_t {
  RPC_STEP_CONTINUE = 1,
  RPC_STEP_NEED_BYTES = 2,
  RPC_STEP_COMPLETE = 3,
  RPC_STEP_MALFORMED = 4,
};

// Meant to be kept, for it reuses its memory from one message to the next. That memory grows only
// with the bytes that have really arrived.
class RpcMessageParser {
 public:
  // Takes a piece of any size, or none to go on with what is buffered. True while more is needed;
  // after false the message is whole if the state is RPC_STATE_DONE, and malformed otherwise.
  bool Feed(std::string_view bytes = {});

  // Runs the stages as far as the buffered words allow.
  RpcStep Step();

  // Forgets the message, and keeps the bytes that followed it.
  void Reset();
  // Forgets those too.
  void Discard();

  RpcState State() const { return state_; }
  const RpcMessage& Message() const { return message_; }

 private:
  RpcStep RunStage();
  RpcStep ParseHeader();
  RpcStep ParseTypes();
  RpcStep ParsePayloads();
  RpcStep ParseTrailer();
  bool ParseValue(uint32_t typeWord);

  bool HasWords(size_t count) const { return buffer_.size() - cursor_ >= count * kRpcWordSize; }
  uint64_t TakeWord();
  uint32_t TakeLowHalf() { return static_cast<uint32_t>(TakeWord()); }
  RpcStep Enter(RpcState state);

  RpcMessage message_;
  std::string buffer_;
  std::array<uint32_t, RPC_MAX_ARGS> typeWords_{};
  RpcState state_ = RPC_STATE_HEADER;
  size_t announcedCount_ = 0;
  size_t remaining_ = 0;  // words of the frame after the cursor
  size_t cursor_ = 0;
  RpcStep lastResult_ = RPC_STEP_NEED_BYTES;
};

}  // namespace veltr

// The input is what arrives on the broker's pipe.
#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "rpc/call.h"
#include "rpc/connection.h"
#include "rpc/pipe_lists.h"

namespace fuzz {
namespace {

using namespace veltr;

// So that the pipe holds all of it, and nobody need read meanwhile.
constexpr size_t kMaxInputSize = 0x8000;

struct Reading {
  std::vector<RpcMessage> messages;
  bool malformed = false;
};

Reading Read(std::string_view bytes, size_t pieceSize) {
  Reading reading;
  RpcMessageParser parser;
  for (size_t at = 0; at < bytes.size(); at += pieceSize) {
    for (bool more = parser.Feed(bytes.substr(at, pieceSize)); !more; more = parser.Feed()) {
      reading.malformed = parser.State() != RPC_STATE_DONE;
      if (reading.malformed) return reading;
      reading.messages.push_back(parser.Message());
      parser.Reset();
    }
  }
  return reading;
}

bool SameValue(const RpcArgument& a, const RpcArgument& b) {
  return a.tag == b.tag && a.scalar == b.scalar && a.bytes == b.bytes && a.wide == b.wide;
}

bool SameMessage(const RpcMessage& a, const RpcMessage& b) {
  return a.methodId == b.methodId && a.count == b.count &&
         std::equal(a.values.begin(), a.values.begin() + a.count, b.values.begin(), SameValue);
}

bool Same(const Reading& a, const Reading& b) {
  return a.malformed == b.malformed &&
         std::equal(a.messages.begin(), a.messages.end(), b.messages.begin(), b.messages.end(),
                    SameMessage);
}

void CheckRoundTrip(const RpcMessage& message) {
  RpcFrame frame;
  frame.Begin(message.methodId, message.count);
  for (size_t i = 0; i < message.count; ++i) {
    RpcArgument value = message.values[i];
    REQUIRE(RpcSerializeArgument(frame, value));
  }
  REQUIRE(frame.Finish());
  REQUIRE(Same(Read(frame.Bytes(), frame.Bytes().size()), {{message}}));
}

void CheckLists(std::string_view blob) {
  const auto entries = ParseKeyValueList(blob);
  REQUIRE(ParseKeyValueList(WriteKeyValueList(entries)) == entries);
  const auto names = ParseStringList(blob);
  REQUIRE(ParseStringList(WriteStringList(names)) == names);
  REQUIRE(ParseLabelRecord(blob) == ParseLabelRecord(WriteStringList(names)));
}

// Null when the broker has only said that it is still working.
const RpcMessage* FirstReply(const Reading& reading) {
  for (const RpcMessage& message : reading.messages) {
    const bool keepAlive =
        message.methodId == RPC_MSG_STATUS && message.count == 1 && message.values[0].scalar == 0;
    if (!keepAlive) return &message;
  }
  return nullptr;
}

// Makes the call that `reply` would answer, to a broker that sends `bytes` and no more. The caller
// gets that reply's values or the defaults, and never a mixture.
void CheckCall(std::string_view bytes, const RpcMessage* reply) {
  os::PipeEnds ends = os::NewPipe().value();
  REQUIRE(ends.server.Write(bytes));
  REQUIRE(shutdown(static_cast<int>(ends.server.GetHandle()), SHUT_WR) == 0);
  gBrokerConnection = std::make_unique<BrokerConnection>(std::move(ends.client));

  const RpcMethod* const answered = reply ? FindBrokerRequest(reply->methodId - 1) : nullptr;
  const RpcMethod& method = answered ? *answered : kRpcHello;
  RpcRecord expected = RpcRecord::Defaults(method.reply);
  const bool fits = reply && reply->methodId == method.ReplyId() &&
                    ReadRecord(*reply, method.reply, expected) == RpcMatch::kMatches;

  const RpcCallContext call(method, std::vector<RpcValue>(method.request.count));
  REQUIRE(call.Succeeded() == fits);
  for (size_t i = 0; i < method.reply.count; ++i) {
    REQUIRE(call.values[i].number == expected.values[i].number);
    REQUIRE(call.Bytes(i) == expected.Bytes(i));
  }
}

}  // namespace

void Fuzz(std::string_view input) {
  // The parser waits while it holds a piece of a word; such a rest only chooses where to cut.
  const std::string_view bytes =
      input.substr(0, std::min(input.size(), kMaxInputSize) / kRpcWordSize * kRpcWordSize);
  const size_t oddPieceSize = input.empty() ? 1 : static_cast<uint8_t>(input.back()) + 1;

  const Reading whole = Read(bytes, bytes.size());
  REQUIRE(Same(Read(bytes, kRpcWordSize), whole));
  REQUIRE(Same(Read(bytes, oddPieceSize), whole));
  for (const RpcMessage& message : whole.messages) {
    CheckRoundTrip(message);
    for (size_t i = 0; i < message.count; ++i) CheckLists(message.values[i].bytes);
  }
  CheckCall(bytes, FirstReply(whole));
}

}  // namespace fuzz

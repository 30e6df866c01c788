#include "rpc/call.h"

#include <new>

#include "platform/os/system.h"
#include "rpc/connection.h"
#include "rpc/mip_error.h"

namespace veltr {
namespace {

std::mutex gBrokerCallMutex;

BrokerConnection* UsableConnection() {
  return gBrokerConnection && !gBrokerConnection->outOfStep ? gBrokerConnection.get() : nullptr;
}

// Leaves the connection out of step, whatever happens next, until the caller knows better.
RpcResult RpcSendFrame(BrokerConnection& connection) {
  connection.outOfStep = true;
  return connection.pipe.Write(connection.frame.Bytes()) ? RPC_OK : RPC_ERR_WRITE;
}

RpcResult ReceiveMessage(BrokerConnection& connection) {
  RpcMessageParser& parser = connection.parser;
  for (bool needsBytes = parser.Feed(); needsBytes;) {
    const std::optional<std::string_view> bytes = RpcPipeRead(connection);
    if (!bytes) return RPC_ERR_READ;
    needsBytes = parser.Feed(*bytes);
  }
  return parser.State() == RPC_STATE_DONE ? RPC_OK : RPC_ERR_MALFORMED;
}

bool IsKeepAlive(const RpcMessage& message) {
  return message.methodId == RPC_MSG_STATUS && message.count == 1 && message.values[0].scalar == 0;
}

// Until the parser holds the reply.
RpcResult RpcWait(BrokerConnection& connection, int32_t replyId) {
  const RpcMessage& message = connection.parser.Message();
  for (connection.parser.Discard();; connection.parser.Reset()) {
    if (const RpcResult result = ReceiveMessage(connection); result != RPC_OK) return result;
    if (!IsKeepAlive(message)) return message.methodId == replyId ? RPC_OK : RPC_ERR_UNEXPECTED_ID;
  }
}

RpcResult RpcOnReply(const RpcMessage& message, const RpcShape& shape, RpcRecord& reply) {
  const RpcMatch match = ReadRecord(message, shape, reply);
  if (match == RpcMatch::kMatches) return RPC_OK;
  os::WriteDebuggerOutput(match == RpcMatch::kWrongCount ? "!! rpc:OnMsgArgCountError"
                                                         : "!! rpc:OnMsgArgConvertError");
  return RPC_ERR_MALFORMED;
}

RpcResult RpcSend(const RpcMethod& method, std::span<const RpcValue> request, RpcRecord& reply) {
  BrokerConnection* const connection = UsableConnection();
  if (!connection) return RPC_ERR_WRITE;
  try {
    if (!WriteRecord(connection->frame, method.id, method.request, request)) {
      return RPC_ERR_SERIALIZE;
    }
    RpcResult result = RpcSendFrame(*connection);
    if (result == RPC_OK) result = RpcWait(*connection, method.ReplyId());
    if (result != RPC_OK) return result;
  } catch (const std::bad_alloc&) {
    return connection->outOfStep ? RPC_ERR_READ : RPC_ERR_SERIALIZE;
  }
  // The reply has come whole, so even one of the wrong shape leaves the pipe usable.
  connection->outOfStep = false;
  return RpcOnReply(connection->parser.Message(), method.reply, reply);
}

}  // namespace

RpcCallContext::RpcCallContext(const RpcMethod& method, std::span<const RpcValue> request)
    : RpcRecord(Defaults(method.reply)),
      lock_(gBrokerCallMutex),
      result_(RpcSend(method, request, *this)) {}

const RpcCallContext& RpcCallContext::OrThrow() const {
  if (!Succeeded()) throw BrokerFailure();
  return *this;
}

void RpcCallContext::ThrowReportedError(size_t index) const {
  if (Bytes(index).empty()) return;
  throw mipErrorImplNS::MIPErrorImpl(Text(index), Text(index + 1),
                                     static_cast<mipns::ErrorType>(Number(index + 2)));
}

uint64_t RpcHello() {
  const RpcValue request[] = {os::CurrentProcessId()};
  const RpcCallContext reply(kRpcHello, request);
  if (reply.Flag(0)) os::SetLastErrorCode(reply.Number(0));
  return reply.values[1].number;
}

RpcResult RpcSendStatus(uint64_t status) {
  const std::lock_guard lock(gBrokerCallMutex);
  BrokerConnection* const connection = UsableConnection();
  if (!connection) return RPC_ERR_WRITE;

  RpcFrame& frame = connection->frame;
  RpcArgument value(status);
  frame.Begin(RPC_MSG_STATUS, 1);
  if (!RpcSerializeArgument(frame, value) || !frame.Finish()) return RPC_ERR_SERIALIZE;
  const RpcResult result = RpcSendFrame(*connection);
  connection->outOfStep = result != RPC_OK;
  return result;
}

}  // namespace veltr

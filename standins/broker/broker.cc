#include "standins/broker/broker.h"

#include <exception>

#include "platform/os/system.h"
#include "standins/broker/routes.h"

namespace standin::broker {
namespace {

using veltr::RpcMethod;

constexpr uint32_t kAccessDenied = 5;

// The value is the broker's own process id.
void Hello(Session& session, Exchange& call) {
  if (call.Number(0) != session.client.ProcessId()) Refuse("The process is not the pipe's.");
  call.Reply({0, os::CurrentProcessId()});
}

void DenyHello(Exchange& call, const mipns::Error& /*error*/) { call.Reply({kAccessDenied, 0}); }

constexpr Route kHelloRoute = {veltr::BrokerRequestId{veltr::RPC_MSG_HELLO}, Hello, DenyHello};

const Route* FindRoute(int32_t id) {
  for (const std::span<const Route> routes : {kProtectionRoutes, kLabelRoutes, {&kHelloRoute, 1}}) {
    for (const Route& route : routes) {
      if (static_cast<int32_t>(route.id) == id) return &route;
    }
  }
  return nullptr;
}

}  // namespace

bool Broker::Serve(std::string_view bytes) {
  for (bool needsBytes = parser_.Feed(bytes); !needsBytes; needsBytes = parser_.Feed()) {
    if (parser_.State() != veltr::RPC_STATE_DONE || !Answer(parser_.Message())) return false;
    parser_.Reset();
  }
  return true;
}

bool Broker::Answer(const veltr::RpcMessage& message) {
  if (message.methodId == veltr::RPC_MSG_STATUS) return true;
  const Route* const route = FindRoute(message.methodId);
  if (!route) return false;
  const RpcMethod& method =
      route == &kHelloRoute ? veltr::kRpcHello : *veltr::FindBrokerRequest(message.methodId);

  Exchange call(method, reply_);
  try {
    if (ReadRecord(message, method.request, call) != veltr::RpcMatch::kMatches) {
      Refuse("The request has the wrong values.");
    }
    route->serve(session_, call);
  } catch (const mipns::Error& error) {
    route->fail(call, error);
  } catch (const std::exception&) {
    route->fail(call, {"The broker has failed.", "InternalError", mipns::ErrorType::kInternal});
  }
  return session_.client.Send(reply_.Bytes());
}

}  // namespace standin::broker

#pragma once

#include <string_view>

#include "rpc/frame.h"
#include "rpc/parser.h"
#include "standins/broker/client.h"
#include "standins/broker/session.h"

namespace standin::broker {

// Answers one client's requests. It keeps the user-defined rights in the process's ad-hoc store, so
// a process has one broker at a time.
class Broker {
 public:
  explicit Broker(Client& client) : session_(client) {}

  // Takes the next bytes from the pipe, and replies to each request that they complete. One with
  // wrong values gets the reply of a failure. False when the pipe is to be closed: the bytes are no
  // frame, the id is no request's, or the client has gone.
  bool Serve(std::string_view bytes);

 private:
  bool Answer(const veltr::RpcMessage& message);

  Session session_;
  veltr::RpcMessageParser parser_;
  veltr::RpcFrame reply_;
};

}  // namespace standin::broker

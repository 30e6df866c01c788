#pragma once

#include <cstddef>
#include <string_view>

#include "rpc/frame.h"
#include "rpc/parser.h"
#include "standins/broker/client.h"
#include "standins/broker/session.h"

namespace standin::broker {

// A size fault for tests, read at the start: the bytes that the first attempt of every chunk takes
// its block to lack, so that each chunk asks to come again in a larger one.
inline constexpr char kSizeFaultVariable[] = "VELTR_BROKER_SIZE_FAULT";

// Answers one client's requests. It keeps the user-defined rights in the process's ad-hoc store, so
// a process has one broker at a time.
class Broker {
 public:
  explicit Broker(Client& client, size_t blockShortfall = 0) : session_(client) {
    session_.blockShortfall = blockShortfall;
  }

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

// The one pipe to the broker. [main thread]
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/os/pipe.h"
#include "rpc/frame.h"
#include "rpc/parser.h"

namespace veltr {

// With the memory that one call after another reuses.
struct BrokerConnection {
  static constexpr size_t kReceiveBufferSize = 0x10000;

  explicit BrokerConnection(os::Pipe pipe) : pipe(std::move(pipe)) {}
  ~BrokerConnection() { pipe.Disconnect(); }

  os::Pipe pipe;
  // Once a request has gone out without its whole reply coming back, a later call could take that
  // reply, another stream's content perhaps, for its own. So none is made.
  bool outOfStep = false;
  RpcFrame frame;
  RpcMessageParser parser;
  std::array<char, kReceiveBufferSize> receiveBuffer;
};

// Null until it is made. It lasts until the library is unloaded.
extern std::unique_ptr<BrokerConnection> gBrokerConnection;

// Has the host start the broker, unless there is a connection already. One that has broken still
// counts: the mode never changes under an open document. Host errors pass.
bool ConnectBrokerPipe(const std::string& executable);

// Tries to connect the first time only, and answers false whatever comes of it.
bool ConnectBrokerPipeOnce(const std::string& executable);

// False when there was no connection.
bool CloseBrokerPipe();

// The next bytes, in the receive buffer; nothing when the pipe has broken.
std::optional<std::string_view> RpcPipeRead(BrokerConnection& connection);

}  // namespace veltr

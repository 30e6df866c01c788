/*
 * Opens, keeps and drops the one broker connection, whose pipe comes from the host's sandbox
 * table, and reads that pipe into the connection's own buffer.
 */
#include "rpc/connection.h"

#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/sandbox.h"

namespace veltr {
namespace {

static_assert(kNoHostPipe == os::Pipe::kNoHandle);

bool EnsureSandboxTable() {
  return gMorvSupportHFT->tables.IsValid(gSandboxHFT) ||
         ImportHostTable("SandboxHFT", kSandboxVersion, gSandboxHFT, gSandboxHFTVersion);
}

}  // namespace

std::unique_ptr<BrokerConnection> gBrokerConnection;

bool ConnectBrokerPipe(const std::string& executable) {
  if (gBrokerConnection) return gBrokerConnection->pipe.IsValid();
  if (!EnsureSandboxTable() || !gSandboxHFT->broker.IsAvailable()) return false;

  os::Pipe pipe(gSandboxHFT->broker.OpenPipe(executable.c_str()));
  if (!pipe.IsValid()) return false;
  gBrokerConnection = std::make_unique<BrokerConnection>(std::move(pipe));
  return true;
}

bool ConnectBrokerPipeOnce(const std::string& executable) {
  // A local static is initialised once, so a later call makes no attempt, even for another
  // executable. If the attempt throws, the next call tries again.
  [[maybe_unused]] static const bool connected = ConnectBrokerPipe(executable);
  return false;
}

bool CloseBrokerPipe() {
  // The global is null before the destructor disconnects the pipe, which happens on leaving this
  // function, after the result is worked out.
  const std::unique_ptr<BrokerConnection> connection = std::move(gBrokerConnection);
  return connection && connection->pipe.IsValid();
}

std::optional<std::string_view> RpcPipeRead(BrokerConnection& connection) {
  const std::optional<size_t> count = connection.pipe.Read(connection.receiveBuffer);
  if (!count) return std::nullopt;
  return std::string_view(connection.receiveBuffer.data(), *count);
}

}  // namespace veltr

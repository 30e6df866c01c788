// VELTRPIBroker: serves the one pipe that it has inherited, and ends when that closes.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/pipe.h"
#include "platform/os/process.h"
#include "platform/os/system.h"
#include "standins/broker/broker.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr size_t kReadSize = 0x10000;

// Holds the pipe by reference, so the pipe has to outlive the client; main declares the pipe first
// for that reason.
class PipeClient final : public standin::broker::Client {
 public:
  PipeClient(os::Pipe& pipe, uint32_t processId) : pipe_(pipe), memory_(processId) {}

  uint32_t ProcessId() const override { return memory_.ProcessId(); }
  bool Send(std::string_view frame) override { return pipe_.Write(frame); }
  bool ReadMemory(uint64_t address, std::span<char> bytes) override {
    return memory_.Read(address, bytes);
  }
  bool WriteMemory(uint64_t address, std::string_view bytes) override {
    return memory_.Write(address, bytes);
  }

 private:
  os::Pipe& pipe_;
  os::ProcessMemory memory_;
};

}  // namespace

int main(int argc, char** argv) {
  // The single argument is the pipe's handle as a decimal number. With any other count of
  // arguments the pipe gets kNoHandle instead.
  os::Pipe pipe(argc == 2 ? std::strtoll(argv[1], nullptr, 10) : os::Pipe::kNoHandle);
  // The system says whose memory we may touch; the client has no word in it.
  const std::optional<uint32_t> host = pipe.ServerProcessId();
  if (!host) {
    std::fputs("VELTRPIBroker is started by the host.\n", stderr);
    return kUsageStatus;
  }

  PipeClient client(pipe, *host);
  // A variable that is not set ends up as 0, because strtoull returns 0 for text that holds no
  // number.
  const std::string sizeFault =
      os::ReadEnvironment(standin::broker::kSizeFaultVariable).value_or("");
  standin::broker::Broker broker(client, std::strtoull(sizeFault.c_str(), nullptr, 10));
  std::vector<char> buffer(kReadSize);
  // One buffer serves every read, so Serve is given a view of just the bytes that came in, and the
  // next read overwrites them. The loop ends when Read yields nothing or Serve returns false, and
  // both ways lead to status 0.
  while (const std::optional<size_t> count = pipe.Read(buffer)) {
    if (!broker.Serve({buffer.data(), *count})) break;
  }
  return 0;
}

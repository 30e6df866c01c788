// Chunked transfers with a broker whose word is not to be trusted.

#include <optional>
#include <thread>
#include <vector>

#include "remote/services_remote.h"
#include "rpc/connection.h"
#include "rpc/protection_calls.h"
#include "tests/support/frames.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

constexpr uint32_t kChunkSize = 0x1400000;
constexpr uint32_t kBlockOfOneByte = 4097;

// Decrypts one chunk and one byte behind "kept". Answers how much that adds, or nothing.
std::optional<size_t> DecryptWithReplies(const std::vector<ChunkOutcome>& replies) {
  os::PipeEnds ends = os::NewPipe().value();
  gBrokerConnection = std::make_unique<BrokerConnection>(std::move(ends.server));
  std::jthread broker([&replies, pipe = std::move(ends.client)]() mutable {
    for (const ChunkOutcome& reply : replies) {
      char request[512];
      if (!pipe.Read(request)) break;
      pipe.Write(test::Frame(static_cast<uint64_t>(BrokerRequestId::kDecryptFileChunk) + 1, {2, 2},
                             {reply.size, reply.succeeded}));
    }
    char request[512];
    pipe.Read(request);  // Closing at once could take the last reply along.
    pipe = os::Pipe();
  });

  ContentBuffer input;
  input.PrepareAppend(kChunkSize + 1);
  input.CommitAppend(kChunkSize + 1);
  ContentBuffer output("kept");
  int64_t size = 0;
  const bool whole = VELTRServicesRemote::DecryptMIPFileChunked(1, input, output, &size, true);
  CloseBrokerPipe();

  if (!whole) {
    EXPECT_EQ(output.View(), "kept");
    return std::nullopt;
  }
  EXPECT_EQ(size, std::ssize(output.View()));
  return output.Size() - std::string_view("kept").size();
}

using ChunkTest = test::HostTest;

TEST_F(ChunkTest, AChunkGetsOneRetryInABlockOfTheSizeThatItAsksFor) {
  EXPECT_EQ(DecryptWithReplies({{true, 7}, {true, kBlockOfOneByte}}), 7 + kBlockOfOneByte);
  EXPECT_EQ(DecryptWithReplies({{true, 7}, {false, 9000}, {true, 9000 + 4096}}), 7 + 9000 + 4096);
}

TEST_F(ChunkTest, AFailedTransferYieldsNoneOfItsContent) {
  const std::vector<ChunkOutcome> cases[] = {
      {{true, 7}},  // The broker dies.
      {{true, 7}, {false, 0}, {true, 1}},
      {{true, 7}, {true, 0}, {true, 1}},
      {{true, 7}, {true, kBlockOfOneByte + 1}, {true, 1}},
      {{true, 7}, {false, 9000}, {true, 9000 + 4096 + 1}},
      {{true, 7}, {false, 9000}, {false, 9000}, {true, 1}},
  };
  for (const auto& replies : cases) {
    EXPECT_EQ(DecryptWithReplies(replies), std::nullopt) << &replies - cases;
  }
}

}  // namespace
}  // namespace veltr

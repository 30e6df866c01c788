// Chunked transfers with a broker whose word is not to be trusted.

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/content_framing.h"
#include "remote/services_remote.h"
#include "rpc/connection.h"
#include "rpc/parser.h"
#include "rpc/protection_calls.h"
#include "tests/standins/broker/broker_test.h"
#include "tests/support/frames.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

constexpr uint32_t kChunkSize = 0x1400000;
constexpr uint32_t kBlockOfOneByte = 4097;
constexpr size_t kBlockValue = 6;  // of a DecryptFileChunk request

// One reply of the broker, and what it really wrote into the block before it.
struct BrokerChunk {
  bool succeeded;
  uint32_t size;
  uint32_t written;
};

constexpr BrokerChunk Wrote(uint32_t size) { return {true, size, size}; }
constexpr BrokerChunk Claims(uint32_t size, uint32_t written) { return {true, size, written}; }
constexpr BrokerChunk AsksFor(uint32_t size) { return {false, size, 0}; }

enum class Direction { kDecrypt, kEncrypt };

using ProtectedLength = std::function<uint32_t(uint32_t plainLength)>;

// Decrypts or encrypts one chunk and one byte behind "kept". Answers what that adds, or nothing.
// The broker's n-th reply writes its bytes as the letter 'a' + n.
std::optional<std::string> TransferWithReplies(const std::vector<BrokerChunk>& replies,
                                               Direction direction,
                                               const ProtectedLength& protectedLength) {
  os::PipeEnds ends = os::NewPipe().value();
  gBrokerConnection = std::make_unique<BrokerConnection>(std::move(ends.server));
  std::jthread broker([&, pipe = std::move(ends.client)]() mutable {
    for (size_t n = 0;;) {
      char request[512];
      const std::optional<size_t> count = pipe.Read(request);
      if (!count) break;
      RpcMessageParser parser;
      if (parser.Feed({request, *count})) break;
      const RpcMessage& message = parser.Message();
      const auto reply = static_cast<uint64_t>(message.methodId) + 1;
      if (message.methodId == static_cast<int32_t>(BrokerRequestId::kGetProtectedContentLength)) {
        const auto plainLength = static_cast<uint32_t>(message.values[1].scalar);
        pipe.Write(test::Frame(reply, {2}, {protectedLength(plainLength)}));
        continue;
      }
      if (n == replies.size()) break;
      // In this process the block's address is a pointer; it is the last value of either request.
      auto* const block = reinterpret_cast<char*>(message.values[message.count - 1].scalar);
      std::fill_n(block, replies[n].written, static_cast<char>('a' + n));
      pipe.Write(test::Frame(reply, {2, 2}, {replies[n].size, replies[n].succeeded}));
      ++n;
    }
    pipe = os::Pipe();
  });

  ContentBuffer input;
  input.PrepareAppend(kChunkSize + 1);
  input.CommitAppend(kChunkSize + 1);
  ContentBuffer output("kept");
  int64_t size = 0;
  const bool whole =
      direction == Direction::kDecrypt
          ? VELTRServicesRemote::DecryptMIPFileChunked(1, input, output, &size, true)
          : VELTRServicesRemote::EncryptMIPFileChunked(1, input, output, &size, false);
  CloseBrokerPipe();

  if (!whole) {
    EXPECT_EQ(output.View(), "kept");
    return std::nullopt;
  }
  EXPECT_EQ(size, std::ssize(output.View()));
  return std::string(output.View().substr(std::string_view("kept").size()));
}

// The input is the protected form of the plain content that the broker wrote, framed, and each
// plain byte adds one to its protected length.
std::optional<std::string> DecryptWithReplies(const std::vector<BrokerChunk>& replies) {
  uint32_t framedLength = kContentLengthSize;
  for (const BrokerChunk& reply : replies) framedLength += reply.succeeded ? reply.written : 0;
  return TransferWithReplies(replies, Direction::kDecrypt, [framedLength](uint32_t plainLength) {
    return kChunkSize + 1 + plainLength - framedLength;
  });
}

std::optional<std::string> EncryptWithReplies(const std::vector<BrokerChunk>& replies,
                                              uint32_t protectedLength) {
  return TransferWithReplies(replies, Direction::kEncrypt,
                             [protectedLength](uint32_t) { return protectedLength; });
}

std::string Letters(char letter, size_t count) { return std::string(count, letter); }

using ChunkTest = test::HostTest;

TEST_F(ChunkTest, AChunkGetsOneRetryInABlockOfTheSizeThatItAsksFor) {
  EXPECT_EQ(DecryptWithReplies({Wrote(7), Wrote(kBlockOfOneByte)}),
            Letters('a', 7) + Letters('b', kBlockOfOneByte));
  EXPECT_EQ(DecryptWithReplies({Wrote(7), AsksFor(9000), Wrote(9000 + 4096)}),
            Letters('a', 7) + Letters('c', 9000 + 4096));
}

TEST_F(ChunkTest, AFailedTransferYieldsNoneOfItsContent) {
  const std::vector<BrokerChunk> cases[] = {
      {Wrote(7)},  // The broker dies.
      {Wrote(7), AsksFor(0), Wrote(1)},
      {Wrote(7), Wrote(0), Wrote(1)},
      {Wrote(7), Claims(kBlockOfOneByte + 1, 0), Wrote(1)},
      {Wrote(7), AsksFor(9000), Claims(9000 + 4096 + 1, 0), Wrote(1)},
      {Wrote(7), AsksFor(9000), AsksFor(9000), Wrote(1)},
  };
  for (const auto& replies : cases) {
    EXPECT_EQ(DecryptWithReplies(replies), std::nullopt) << &replies - cases;
  }
}

TEST_F(ChunkTest, AChunkThatClaimsMoreThanTheBrokerWroteFailsTheTransfer) {
  const std::vector<BrokerChunk> cases[] = {
      {Claims(7 + 16, 7), Wrote(1)},
      {Wrote(7), Claims(kBlockOfOneByte, 0)},
      {Wrote(7), Claims(kBlockOfOneByte, kBlockOfOneByte - 16)},
      {Wrote(7), AsksFor(9000), Claims(9000 + 4096, 9000)},
  };
  for (const auto& replies : cases) {
    EXPECT_EQ(DecryptWithReplies(replies), std::nullopt) << &replies - cases;
  }
}

// What the pattern cannot tell from content, the protected length does.
TEST_F(ChunkTest, AnEncryptionIsWholeOnlyAtTheProtectedLength) {
  EXPECT_EQ(EncryptWithReplies({Wrote(7), Wrote(1)}, 8), Letters('a', 7) + "b");
  EXPECT_EQ(EncryptWithReplies({Wrote(7), Claims(3, 1)}, 8), std::nullopt);
  EXPECT_EQ(EncryptWithReplies({Wrote(7), Wrote(1)}, 9), std::nullopt);
}

// The broker takes the length off the front of the plain content, so no reader here could check it.
TEST_F(ChunkTest, ADecryptionThatClaimsAFewBytesTooManyOrTooFewFailsByTheProtectedLength) {
  EXPECT_EQ(DecryptWithReplies({Wrote(7), Wrote(1)}), Letters('a', 7) + "b");
  const std::vector<BrokerChunk> cases[] = {
      {Claims(7 + 15, 7), Wrote(1)},
      {Claims(7 + 1, 7), Wrote(1)},
      {Claims(5, 7), Wrote(1)},
      {Wrote(7), Claims(3, 1)},
  };
  for (const auto& replies : cases) {
    EXPECT_EQ(DecryptWithReplies(replies), std::nullopt) << &replies - cases;
  }
}

class RealBrokerChunks : public test::BrokerTest {
 protected:
  test::BrokerSizeFault sizeFault;
};

TEST_F(RealBrokerChunks, ComeBackWholeWhenTheFirstOutgrowsItsBlock) {
  const BrokerHandlerId handler = Publish();
  std::string plain(300'000, '\0');
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i % 251);

  ContentBuffer input(plain);
  ContentBuffer sealed;
  int64_t size = 0;
  ASSERT_TRUE(VELTRServicesRemote::EncryptMIPFileChunked(handler, input, sealed, &size, true));
  EXPECT_EQ(size, std::ssize(sealed.View()));

  ContentBuffer opened("kept");
  ASSERT_TRUE(VELTRServicesRemote::DecryptMIPFileChunked(handler, sealed, opened, &size, true));
  EXPECT_TRUE(opened.View() == "kept" + plain);
  EXPECT_EQ(size, std::ssize(opened.View()));
}

}  // namespace
}  // namespace veltr

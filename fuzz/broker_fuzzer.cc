// The input is a hostile client's session with the broker, one request to a line:
//
//   id|value|value...
//
// In place of an address stand the bytes that lie there. What a client could not make up has a
// name, which begins with "$"; see Credentials. "$last" is the latest text that the broker has
// sent.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/harness.h"
#include "standins/broker/broker.h"
#include "standins/tenant/default_tenant.h"
#include "standins/tenant/identity_provider.h"
#include "tests/support/sdk_client.h"
#include "tests/support/temp_tenant.h"

namespace fuzz {
namespace {

using namespace veltr;
using enum BrokerRequestId;

constexpr int kMaxRequests = 16;
// The two bases lie so far apart that an address tells by itself which block it is in. A read at
// the output base, or a write at the input base, fails the checks below.
constexpr uint64_t kInputAddress = 0x1000'0000'0000;
constexpr uint64_t kOutputAddress = 0x2000'0000'0000;

constexpr std::string_view kSecret = "The merger closes in May";
// Four bytes of length come before the text, the lowest last. The secret has 24 characters, so the
// prefix is 0, 0, 0, 24 and the whole is 28 bytes. The braces take the size as a char, so it must
// stay a constant that fits one.
const std::string kFramedSecret = std::string{0, 0, 0, kSecret.size()}.append(kSecret);

// The secret, protected for the owner, and tokens for them and for somebody without rights.
class Credentials {
 public:
  Credentials() {
    using namespace standin;
    const IdentityProvider provider(*tenant_);
    const std::string license = test::LicenseByTemplate(kOwner, kStaffTemplateId);
    const std::string sealed =
        test::Protect(*test::SdkClient(kOwner).Consume(license), kFramedSecret);
    names_ = {{"$owner", provider.IssueAccessToken(kOwner, kProtectionResource)},
              {"$outsider", provider.IssueAccessToken(kOutsider, kProtectionResource)},
              {"$policy", provider.IssueAccessToken(kOwner, kPolicyResource)},
              {"$license", license},
              {"$head", sealed.substr(0, sealed.size() / 2)},
              {"$tail", sealed.substr(sealed.size() / 2)}};
  }

  // Replaces the first occurrence of each name, in the order of the list. "$head$tail" thus gives
  // the whole sealed text, but a second "$head" in the same field stays as it is. "$last" is left
  // to Compose.
  std::string Expand(std::string_view text) const {
    std::string expanded(text);
    for (const auto& [name, value] : names_) {
      if (const size_t at = expanded.find(name); at != std::string::npos) {
        expanded.replace(at, name.size(), value);
      }
    }
    return expanded;
  }

 private:
  // Stands before the names because the constructor's body already issues tokens from it.
  test::TempTenant tenant_;
  std::vector<std::pair<std::string, std::string>> names_;
};

class HostileClient final : public standin::broker::Client {
 public:
  explicit HostileClient(const Credentials& credentials) : credentials_(credentials) {}

  // One turn of the session. Compose sets up the memory that the request names, Serve calls back
  // into Send, ReadMemory and WriteMemory, and Review takes from the reply what later requests are
  // judged by. A line with an unknown id does nothing.
  void Request(std::string_view line) {
    const auto id = NumberIn<int32_t>(TakeField(line, '|'));
    const RpcMethod* const method = id == RPC_MSG_HELLO ? &kRpcHello : FindBrokerRequest(id);
    if (!method) return;
    const RpcRecord request = Compose(*method, line);
    RpcFrame frame;
    REQUIRE(
        WriteRecord(frame, id, method->request, {request.values.data(), method->request.count}));

    // Whatever the values, one reply comes, and it has the method's shape.
    parser_.Discard();
    REQUIRE(broker_.Serve(frame.Bytes()));
    REQUIRE(parser_.State() == RPC_STATE_DONE && parser_.Message().methodId == method->ReplyId());
    RpcRecord reply;
    REQUIRE(ReadRecord(parser_.Message(), method->reply, reply) == RpcMatch::kMatches);
    Review(BrokerRequestId{id}, request, reply);
  }

  bool HasSeen(std::string_view text) const { return seen_.find(text) != std::string::npos; }

 private:
  // The record views `texts_`.
  RpcRecord Compose(const RpcMethod& method, std::string_view fields) {
    RpcRecord request;
    bool hasInput = false;
    for (size_t i = 0; i < method.request.count; ++i) {
      const std::string_view field = TakeField(fields, '|');
      // "$last" counts only as the entire field. Within a longer one it stays plain text.
      texts_[i] = field == "$last" ? last_ : credentials_.Expand(field);
      request.values[i] = texts_[i];
      // The number comes from the field before expansion, so a name gives 0.
      request.values[i].number = NumberIn<uint32_t>(field);
      if (method.request.fields[i].tag != RPC_ARG_INT64) continue;
      // The first address argument gets the input block and any later one the output block,
      // whatever the field says.
      request.values[i].number = std::exchange(hasInput, true) ? kOutputAddress : kInputAddress;
    }
    // Argument 1 holds the bytes that lie in memory, argument 2 the length that the client claims
    // for them. The two need not agree. Without an address argument all sizes are 0, and any
    // access to memory that is not empty fails.
    chunk_ = hasInput ? request.Bytes(1) : "";
    chunkLength_ = hasInput ? request.Number(2) : 0;
    blockSize_ = hasInput ? std::max(ChunkBlockSize(chunkLength_), retryBlockSize_) : 0;
    return request;
  }

  void Review(BrokerRequestId id, const RpcRecord& request, const RpcRecord& reply) {
    const std::string_view text = reply.Bytes(0);
    if (id == kEncryptDataUsingProtectionHandler) {
      // Recorded whatever the reply says.
      encrypted_.insert(request.Text(1));
    } else if (id == kDecryptDataUsingProtectionHandler && !text.empty()) {
      // Nothing comes out of the cipher that has not gone into it.
      const size_t framing = request.Flag(2) ? kFramedSecret.size() - kSecret.size() : 0;
      REQUIRE(reply.Number(2) == kContentDone);
      REQUIRE(std::any_of(encrypted_.begin(), encrypted_.end(), [&](const std::string& plain) {
        // With the flag set, the text comes without its four framing bytes: 24 characters of text
        // need a plain text of 28 that ends with them. Without the flag the whole must match.
        return plain.size() == framing + text.size() && plain.ends_with(text);
      }));
    } else if ((id == kDecryptFileChunk || id == kEncryptFileChunk) && !reply.Flag(1)) {
      // A refused chunk tells how large a block to bring next time. The size stays in force for
      // later requests, where Compose takes the larger of it and the usual one.
      retryBlockSize_ = ChunkRetryBlockSize(reply.Number(0));
    }
    if (!text.empty()) last_ = text;
  }

  uint32_t ProcessId() const override { return 1; }

  bool Send(std::string_view frame) override {
    // The header state holds only until the first frame, so a second reply to one request fails
    // here. Feed also stops on a malformed frame, which Request then tells from a complete one.
    REQUIRE(parser_.State() == RPC_STATE_HEADER && !parser_.Feed(frame));
    seen_ += frame;
    return true;
  }

  // The broker touches only the blocks that the request has named.
  bool ReadMemory(uint64_t address, std::span<char> bytes) override {
    const uint64_t offset = address - kInputAddress;
    REQUIRE(address >= kInputAddress && offset + bytes.size() <= chunkLength_);
    // Within the claimed length but past the real bytes, the read fails as on memory that is not
    // there: "abc" with a claimed length of 10 ends here when all 10 are read.
    if (offset + bytes.size() > chunk_.size()) return false;
    chunk_.copy(bytes.data(), bytes.size(), offset);
    return true;
  }

  bool WriteMemory(uint64_t address, std::string_view bytes) override {
    REQUIRE(address >= kOutputAddress && address - kOutputAddress + bytes.size() <= blockSize_);
    seen_ += bytes;
    return true;
  }

  const Credentials& credentials_;
  standin::broker::Broker broker_{*this};
  RpcMessageParser parser_;
  std::array<std::string, kMaxRpcFields> texts_;
  std::string_view chunk_;
  size_t chunkLength_ = 0;
  size_t blockSize_ = 0;
  size_t retryBlockSize_ = 0;
  // Holds the framed secret from the start, since that was sealed before the session began.
  std::set<std::string> encrypted_{kFramedSecret};
  std::string last_;
  std::string seen_;
};

}  // namespace

void Fuzz(std::string_view input) {
  // Built once per process and shared, while each input gets a new client, so nothing seen or
  // encrypted carries over to the next.
  static const Credentials credentials;
  HostileClient client(credentials);
  std::string_view lines = input;
  for (int count = 0; count < kMaxRequests && !lines.empty(); ++count) {
    client.Request(TakeField(lines, '\n'));
  }

  // The secret may come out only if the input names the owner's token or contains the secret
  // itself. The licence, the policy token and the sealed halves are no excuse.
  const auto mentions = [&](std::string_view text) { return input.find(text) != input.npos; };
  REQUIRE(!client.HasSeen(kSecret) || mentions("$owner") || mentions(kSecret));
}

}  // namespace fuzz

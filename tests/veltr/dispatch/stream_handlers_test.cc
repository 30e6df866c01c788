// The stream handlers of both sides, each over a session of its own: in this process and in a real
// broker.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/services_dispatch.h"
#include "local/cipher_local.h"
#include "local/services_local.h"
#include "remote/cipher_remote.h"
#include "standins/host/core/streams.h"
#include "tests/standins/broker/broker_test.h"

namespace veltr::CryptStreamHandlerNS {
namespace {

// Keeps all that a filter writes to its base, so that the tests can look at the protected bytes
// and read them back.
struct Sink : standin::Stream {
  size_t Write(std::string_view bytes) override {
    content += bytes;
    return bytes.size();
  }

  std::string content;
};

using MakeHandler = std::function<std::unique_ptr<CryptStreamHandler>(CryptDirection)>;

class StreamHandlers : public test::BrokerTest {
 protected:
  // The in-process services outlive a single handler, so every test ends with the unload
  // processing and leaves nothing loaded for the next one.
  ~StreamHandlers() override { VELTRServicesLocal::PerformPluginUnloadProcessing(); }

  // The same protection on either side.
  static std::vector<std::pair<const char*, MakeHandler>> Sides() {
    const auto local = VELTRServicesLocal::CreateProtectionHandlerFromTemplateIdLocal(
        standin::kStaffTemplateId, standin::kOwner, "");
    // Both lambdas capture by value, because they are called long after this function has returned
    // and its locals are gone.
    const BrokerSession remote(Publish(standin::kStaffTemplateId));
    return {{"in process",
             [local](CryptDirection direction) {
               return std::make_unique<CryptStreamHandlerLocal>(local, direction);
             }},
            {"in the broker", [remote](CryptDirection direction) {
               return std::make_unique<CryptStreamHandlerRemote>(remote, direction);
             }}};
  }

  // What a decrypting filter over `protectedBytes` serves, read as the host reads it.
  static std::string ReadThrough(std::unique_ptr<CryptStreamHandler> handler,
                                 std::string_view protectedBytes) {
    standin::MemoryReader base(protectedBytes);
    QSStreamRec filter{.base = &base};
    // The filter record takes the handler over here, so from now on it is reached only through the
    // record's procedures, and `close` ends its use.
    InstallCryptStreamProcs(std::move(handler), &filter);
    std::string plain;
    for (int32_t byte; (byte = filter.procs.read(&filter)) != kEndOfStream;) {
      plain += static_cast<char>(byte);
      // A read returns one byte and leaves the rest of its block at `position`, `count` bytes
      // long. The rest is taken in one piece, and the zeroed count makes the next read fetch a new
      // block.
      plain.append(std::exchange(filter.position, filter.position + filter.count),
                   std::exchange(filter.count, 0));
    }
    // An exact comparison: the end must have been reached with no other flag set beside it.
    EXPECT_EQ(filter.flags, kStreamAtEnd);
    filter.procs.close(&filter);
    return plain;
  }
};

TEST_F(StreamHandlers, FrameTheContentWithOrWithoutTheLengthInFront) {
  // No content, a short one, and one byte more than three blocks, which needs several blocks and
  // leaves the last one partly filled.
  const std::string contents[] = {"", "secret", std::string(3 * kBlockSize + 1, 's')};
  for (const auto& [side, make] : Sides()) {
    for (const bool lengthPrefix : {true, false}) {
      for (const std::string& plain : contents) {
        SCOPED_TRACE(testing::Message()
                     << side << ", prefix " << lengthPrefix << ", " << plain.size() << " bytes");
        Sink sink;
        QSStreamRec filter{.base = &sink};
        const std::unique_ptr<CryptStreamHandler> encrypting = make(CryptDirection::kEncrypt);
        encrypting->Collect(plain);
        ASSERT_TRUE(encrypting->Encrypt(&filter, lengthPrefix));
        // The decrypting handler isn't told which prefix setting was used, yet must give the same
        // plain text for both.
        EXPECT_EQ(sink.content.find("secret"), std::string::npos);
        // A decryption checks the length and takes it off.
        EXPECT_EQ(ReadThrough(make(CryptDirection::kDecrypt), sink.content), plain);
      }
    }
  }
}

TEST_F(StreamHandlers, NeitherOperationRunsInTheOtherMode) {
  for (const auto& [side, make] : Sides()) {
    SCOPED_TRACE(side);
    Sink sink;
    QSStreamRec filter{.base = &sink};
    const std::unique_ptr<CryptStreamHandler> encrypting = make(CryptDirection::kEncrypt);
    encrypting->Collect("secret");
    ASSERT_TRUE(encrypting->Encrypt(&filter, true));
    // Without a filter there is no base to write to, so even the right direction has to report
    // failure.
    EXPECT_FALSE(make(CryptDirection::kEncrypt)->Encrypt(nullptr, true));

    // An encrypting filter that is read takes its base in, but leaves it protected.
    standin::MemoryReader base(sink.content);
    QSStreamRec misused{.base = &base};
    InstallCryptStreamProcs(make(CryptDirection::kEncrypt), &misused);
    CryptStreamHandler* const handler =
        VELTRServicesDispatch::StreamHandlerFromClientData(misused.clientData);
    // FillBlock is called directly here, not through the read procedure, and reports the wrong
    // direction by raising a host error, while Decrypt below returns false.
    EXPECT_EQ(test::RaisedBy([&] { handler->FillBlock(&base); }), kHostErrGeneral);
    EXPECT_FALSE(handler->Decrypt());
    // Closing raises as well, so it too has to run inside RaisedBy or the error would leave the
    // test.
    EXPECT_EQ(test::RaisedBy([&] { misused.procs.close(&misused); }), kHostErrGeneral);

    const std::unique_ptr<CryptStreamHandler> decrypting = make(CryptDirection::kDecrypt);
    decrypting->Collect("secret");
    // Removes the output of the first encryption. The filter still writes to this sink, so its
    // staying empty shows that the refused call wrote nothing.
    sink.content.clear();
    EXPECT_FALSE(decrypting->Encrypt(&filter, true));
    EXPECT_EQ(sink.content, "");
  }
}

}  // namespace
}  // namespace veltr::CryptStreamHandlerNS

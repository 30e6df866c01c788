// The crypt filter's procedures, over a cipher that can be made to fail.
#include <functional>
#include <new>
#include <string>

#include "security/crypt_stream_handler.h"
#include "standins/host/core/streams.h"
#include "tests/support/host_test.h"

namespace veltr::CryptStreamHandlerNS {
namespace {

using namespace std::string_literals;

// Copies the content, and then leaves the outcome to `verdict`.
class CopyingHandler final : public CryptStreamHandler {
 public:
  CopyingHandler(CryptDirection direction, std::function<bool()> outcome)
      : CryptStreamHandler(direction), verdict(std::move(outcome)) {}

  // The verdict is asked after PrepareEncryption and the copy but before WriteProtectedContent, so
  // a verdict that refuses or throws leaves the sink empty.
  bool Encrypt(QSStream stream, bool lengthPrefix) override {
    if (!PrepareEncryption(stream, lengthPrefix)) return false;
    const ContentBuffer copy(PlainContent().View());
    return verdict() && WriteProtectedContent(stream, copy);
  }
  // Appends the content before asking the verdict, so a failure leaves plain content already
  // collected. The read procedure must not serve it.
  bool Decrypt() override {
    PlainContent().Append(ProtectedContent().View());
    return verdict();
  }

  std::function<bool()> verdict;
};

struct Sink : standin::Stream {
  // The room caps a single Write and is not used up by it, and the count returned is what was
  // kept.
  size_t Write(std::string_view bytes) override {
    content += bytes.substr(0, room);
    return std::min(bytes.size(), room);
  }

  std::string content;
  size_t room = SIZE_MAX;
};

// A plain refusal, a host error and a C++ exception. The tests expect the same outcome from all
// three.
const std::function<bool()> kFailures[] = {
    [] { return false; },
    []() -> bool { RaiseHostError(kHostErrBadParameter); },
    []() -> bool { throw std::bad_alloc(); },
};

class CryptFilter : public test::HostTest {
 protected:
  void Install(
      CryptDirection direction, standin::Stream& base,
      std::function<bool()> verdict = [] { return true; }) {
    // Replaces the whole record, so count, position and flags left by an earlier run don't carry
    // over when a test installs again.
    filter = {.base = &base};
    InstallCryptStreamProcs(std::make_unique<CopyingHandler>(direction, std::move(verdict)),
                            &filter);
  }

  // As a host does it that goes byte by byte, and ignores errors.
  int32_t Get() {
    // Once the count drops below zero the block is used up and the read procedure supplies the
    // byte. The cast gives 0x80 and above as 128 to 255, not as negative numbers.
    return --filter.count < 0 ? filter.procs.read(&filter)
                              : static_cast<unsigned char>(*filter.position++);
  }
  void Put(std::string_view bytes) {
    for (const char byte : bytes) {
      if (--filter.count < 0) {
        filter.procs.write(static_cast<unsigned char>(byte), &filter);
      } else {
        *filter.position++ = byte;
      }
    }
  }
  std::optional<HostErrorCode> Close() {
    return test::RaisedBy([&] { filter.procs.close(&filter); });
  }

  QSStreamRec filter{};
};

TEST_F(CryptFilter, ProtectsTheLengthAndThenTheContent) {
  // The prefix is the length in four bytes, highest first: 4096 is 0x1000, hence 00 00 10 00. The
  // s suffix keeps the zero bytes, at which a plain literal would end.
  const std::pair<size_t, std::string> cases[] = {
      {0, "\0\0\0\0"s}, {4096, "\0\0\x10\0"s}, {0x10203, "\0\x01\x02\x03"s}};
  for (const auto& [size, prefix] : cases) {
    Sink sink;
    Install(CryptDirection::kEncrypt, sink);
    Put(std::string(size, 'x'));
    // Nothing may leave before the close, since the length in front is known only then.
    EXPECT_EQ(sink.content, "");
    EXPECT_FALSE(Close());
    EXPECT_FALSE(Close());  // Finds nothing left to do.
    EXPECT_EQ(sink.content, prefix + std::string(size, 'x'));
  }
}

TEST_F(CryptFilter, AFailedEncryptionOrAShortWriteFailsTheClose) {
  Sink sink;
  for (const auto& failure : kFailures) {
    Install(CryptDirection::kEncrypt, sink, failure);
    Put("secret");
    EXPECT_EQ(Close(), kHostErrGeneral);
    EXPECT_EQ(sink.content, "");
  }
  // Four bytes of length and six of content make ten, one more than fits. Separate writes of four
  // and six would both fit, so the two have to go out together.
  sink.room = 9;
  Install(CryptDirection::kEncrypt, sink);
  Put("secret");
  EXPECT_EQ(Close(), kHostErrGeneral);
}

TEST_F(CryptFilter, AWriteThatCannotBeKeptFailsTheCloseThoughTheHostWritesOn) {
  Sink sink;
  Install(CryptDirection::kEncrypt, sink);
  Put("kept");
  // Too long to be framed, which is refused before a byte of it is read.
  const std::string_view tooLong(filter.block, INT32_MAX - 3);
  auto& handler = *static_cast<CryptStreamHandler*>(filter.clientData);
  handler.Collect("kept");
  // With four bytes of length added, INT32_MAX - 3 comes to one more than INT32_MAX.
  EXPECT_TRUE(test::RaisedBy([&] { handler.Collect(tooLong); }));

  // The host doesn't look at the error, so later bytes must still be taken without harm. The close
  // reports the failure, and not even the content kept earlier is written.
  Put(std::string(10'000, 'x'));
  EXPECT_EQ(filter.flags, kStreamFailed);
  EXPECT_EQ(Close(), kHostErrGeneral);
  EXPECT_EQ(sink.content, "");
}

TEST_F(CryptFilter, AFailedDecryptionServesNothingHoweverOftenItIsRead) {
  for (const auto& failure : kFailures) {
    standin::MemoryReader base("partly decrypted");
    Install(CryptDirection::kDecrypt, base, failure);
    for (int read = 0; read < 3; ++read) {
      EXPECT_EQ(Get(), kEndOfStream);
      // Clearing the flags between reads makes the procedure report the failure anew, so it can't
      // rely on the flag to remember it.
      EXPECT_EQ(std::exchange(filter.flags, 0), kStreamFailed);
    }
    EXPECT_FALSE(Close());
  }
}

TEST_F(CryptFilter, AnEmptyStreamEndsAtOnceUnlessItsBaseHasFailed) {
  for (const uint32_t baseFlags : {0U, kStreamFailed}) {
    standin::MemoryReader base("");
    base.flags = baseFlags;
    // This verdict fails any decryption, so reaching kStreamAtEnd on the base without flags shows
    // that an empty stream isn't decrypted at all.
    Install(CryptDirection::kDecrypt, base, kFailures[0]);
    EXPECT_EQ(Get(), kEndOfStream);
    EXPECT_EQ(filter.flags, baseFlags ? kStreamFailed : kStreamAtEnd);
    EXPECT_FALSE(Close());
  }
}

TEST_F(CryptFilter, UngetStaysWithinTheBlock) {
  standin::MemoryReader base("ab");
  Install(CryptDirection::kDecrypt, base);
  const auto unget = [&](int32_t byte) { return filter.procs.unget(byte, &filter); };
  // Nothing has been read yet, so there is no place in front of the position to put a byte back.
  EXPECT_EQ(unget('x'), kEndOfStream);
  EXPECT_EQ(Get(), 'a');
  EXPECT_EQ(unget(kEndOfStream), kEndOfStream);
  // Takes the place of the 'a' just read, which brings the position back to the start of the
  // block. The 'y' after it therefore finds no room, and reading goes on with 'z' and 'b'.
  EXPECT_EQ(unget('z'), 'z');
  EXPECT_EQ(unget('y'), kEndOfStream);
  for (const int32_t expected : {int32_t{'z'}, int32_t{'b'}, kEndOfStream, kEndOfStream}) {
    EXPECT_EQ(Get(), expected);
  }
  EXPECT_EQ(filter.flags, kStreamAtEnd);
  EXPECT_FALSE(Close());
}

}  // namespace
}  // namespace veltr::CryptStreamHandlerNS

/*
 * Compares MD5 results with digests known beforehand. Messages go through a context, which is
 * initialised, updated twice and finished, while streams are digested in one call. The helpers
 * that compare digests are checked as well.
 */
#include "digest/md5.h"

#include <string>

#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using Md5 = test::HostTest;

// Writes the high half of each byte first, so 0xd4 becomes "d4".
std::string Hex(const Md5Digest& digest) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

TEST_F(Md5, GivesTheVectorsOfRfc1321HoweverTheMessageIsSplit) {
  const std::pair<std::string, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [message, expected] : vectors) {
    // The split runs from 0 up to the full length, so either piece may be empty, and the 80-byte
    // message is cut before, at and after the 64-byte block boundary.
    for (uint32_t split = 0; split <= message.size(); ++split) {
      Md5Context context;
      Md5Digest digest;
      Md5Init(context);
      // The first piece takes the callback form, which has to report the bytes it consumed; the
      // second takes the direct one.
      EXPECT_EQ(Md5UpdateProc(message.data(), split, &context), split);
      Md5Update(context, message.data() + split, static_cast<uint32_t>(message.size() - split));
      Md5Final(digest, context);
      EXPECT_EQ(Hex(digest), expected) << split;
      // Finishing must also clear the buffer, so that no part of the message stays in the context.
      EXPECT_EQ(context.buffer, decltype(context.buffer){});
    }
  }
}

TEST_F(Md5, DigestsStreamsAcrossBlockAndReadBoundaries) {
  // Padding needs at least 9 bytes: 55 + 9 fills one block of 64, 56 spills into a second, and 64
  // leaves a block of padding alone. 1025 is one byte more than 16 blocks.
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "d41d8cd98f00b204e9800998ecf8427e"},    {55, "04364420e25c512fd958a70738aa8f72"},
      {56, "668a72d5ba17f08e62dabcafad6db14b"},   {64, "c1bb4f81d892b2d57947682aeb252456"},
      {1025, "41b2b8ce59ecc0c64c9c7ecaae3002c3"},
  };
  for (const auto& [length, expected] : cases) {
    const std::string bytes(length, 'x');
    // Declared after `bytes`, the stream is closed before the memory it was opened on goes away.
    const UniqueStream stream(gMorvSupportHFT->streams.OpenMemory(bytes.data(), length));
    Md5Digest digest;
    EXPECT_EQ(Md5DigestStream(stream.get(), digest), length);
    EXPECT_EQ(Hex(digest), expected);
  }
}

TEST_F(Md5, ComparesToTheLastByte) {
  Md5Digest digest{};
  EXPECT_TRUE(Md5DigestIsZero(digest) && Md5DigestEqual(digest, {}));
  // A comparison that left out the last byte would still find the digests equal.
  digest.back() = 1;
  EXPECT_FALSE(Md5DigestIsZero(digest) || Md5DigestEqual(digest, {}));
}

}  // namespace
}  // namespace veltr

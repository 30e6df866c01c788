/*
 * Holds protected content to one format, whichever way it is made or read. A published handler
 * offers two ways, a stream over a whole file and a cipher fed piece by piece, and the tests run
 * them against each other at sizes around the segment border. Damage is made by cutting and
 * joining sealed bytes at offsets computed from the header, segment and tag sizes. The rest covers
 * seeking, repeated key streams, and how both ways behave after an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <sstream>

#include "standins/sdk/segments.h"
#include "standins/tenant/default_tenant.h"
#include "tests/standins/sdk/error_of.h"
#include "tests/support/sdk_client.h"
#include "tests/support/temp_tenant.h"

namespace test {
namespace {

using mipns::ErrorType;
using standin::sdk::kHeaderSize;
using standin::sdk::kSealedSegmentSize;
using standin::sdk::kSegmentSize;
using standin::sdk::kTagSize;

constexpr size_t kSizes[] = {
    0, 1, 10, kSegmentSize - 1, kSegmentSize, kSegmentSize + 1, 4 * kSegmentSize};

std::string Noise(size_t size) {
  std::string noise(size, '\0');
  // A default-seeded generator starts the same each time, so equal sizes give equal noise.
  std::generate(noise.begin(), noise.end(), std::minstd_rand());
  return noise;
}

// As the broker does it, with an output block of just the announced size.
std::string InPieces(mipns::ContentCipher& cipher, std::string_view input, size_t pieceSize) {
  std::string result;
  // Runs once even for empty input, since the final call has to be made. pieceSize must not be 0,
  // or a non-empty input would never shrink.
  for (bool last = false; !last;) {
    const std::string_view piece = input.substr(0, pieceSize);
    input.remove_prefix(piece.size());
    last = input.empty();
    std::vector<char> output(cipher.GetOutputSize(piece.size(), last));
    EXPECT_EQ(cipher.Process(piece, last, output), output.size());
    // A shorter piece that is not the last may be held back whole, so an empty output is accepted
    // for it.
    if (!piece.empty() && (last || piece.size() >= 2 * kSegmentSize)) {
      EXPECT_FALSE(output.empty());
    }
    result.append(output.begin(), output.end());
  }
  return result;
}

class Content : public testing::Test {
 protected:
  std::shared_ptr<mipns::Stream> Open(const std::string& file, int64_t start, int64_t size) const {
    const auto input = mipns::CreateStreamFromStdStream(std::make_shared<std::istringstream>(file));
    return handler_->CreateProtectedStream(input, start, size);
  }

  // Declared first, so the tenant is there before the handler is made and outlasts it.
  TempTenant tenant_;
  // It has outlived its engine, its profile and its context.
  SdkClient::Handler handler_ =
      SdkClient(standin::kOwner).Publish(Describe(standin::kStaffTemplateId));
};

TEST_F(Content, StreamsAndPiecesOfAnySizeShareOneFormat) {
  for (const size_t size : kSizes) {
    const std::string plain = Noise(size);
    const std::string sealed = Protect(*handler_, plain);
    EXPECT_EQ(std::ssize(sealed), handler_->GetProtectedContentLength(size));
    EXPECT_TRUE(Unprotect(*handler_, sealed) == plain) << size;

    // The last but one leaves a last piece of one byte.
    for (const size_t pieceSize : {size < 100 ? size_t{1} : size_t{4093}, kSegmentSize,
                                   2 * kSegmentSize, sealed.size() - 1, sealed.size()}) {
      SCOPED_TRACE(testing::Message() << size << " in pieces of " << pieceSize);
      EXPECT_TRUE(InPieces(*handler_->CreateDecryptor(), sealed, pieceSize) == plain);
      // Sealing in pieces is undone by the stream here, and the reverse above, so neither way can
      // drift into a format of its own.
      EXPECT_TRUE(Unprotect(*handler_, InPieces(*handler_->CreateEncryptor(), plain, pieceSize)) ==
                  plain);
    }
  }
}

TEST_F(Content, IsReadInBlocksFromAnyPosition) {
  const std::string plain = Noise(2 * kSegmentSize + 100);
  const std::string sealed = Protect(*handler_, plain);
  // The word in front takes 6 bytes, hence the start. The bytes around the content must be neither
  // counted nor read.
  const auto stream = Open("before" + sealed + "after", 6, std::ssize(sealed));
  EXPECT_EQ(stream->Size(), std::ssize(plain));

  // Starts five bytes before a segment border, then goes back to the beginning, then to the end,
  // where no byte is left.
  for (const size_t start : {kSegmentSize - 5, size_t{0}, plain.size()}) {
    stream->Seek(static_cast<int64_t>(start));
    std::string read;
    std::array<char, 4096> block;
    while (const int64_t count = stream->Read(block)) read.append(block.data(), count);
    EXPECT_TRUE(read == plain.substr(start)) << start;
  }
}

TEST_F(Content, NoKeyStreamIsUsedTwice) {
  // Where a key stream is combined by XOR, encrypting zeros yields the key stream itself. Two
  // segments from each of two runs give four samples, and a repeated one would shrink the set.
  const std::string zeros(2 * kSegmentSize, '\0');
  std::set<std::string> keyStreams;
  for (int i = 0; i < 2; ++i) {
    const std::string sealed = Protect(*handler_, zeros);
    keyStreams.insert(sealed.substr(kHeaderSize, 16));
    keyStreams.insert(sealed.substr(kHeaderSize + kSealedSegmentSize, 16));
  }
  EXPECT_EQ(keyStreams.size(), 4);
}

TEST_F(Content, AnyTamperingIsAnError) {
  const std::string plain = Noise(3 * kSegmentSize);
  const std::string sealed = Protect(*handler_, plain);
  const auto segment = [](const std::string& of, size_t index) {
    return of.substr(kHeaderSize + index * kSealedSegmentSize, kSealedSegmentSize);
  };
  const auto flipped = [&](size_t at) {
    std::string copy = sealed;
    copy[at] ^= 1;
    return copy;
  };
  const std::string header = sealed.substr(0, kHeaderSize);
  const std::string a = segment(sealed, 0), b = segment(sealed, 1), c = segment(sealed, 2);

  // In the reordered, spliced and cut cases whole segments are genuine in themselves, so the
  // change shows only if a segment is bound to its header, its place and whether it is the last.
  // The spliced one holds the same plain bytes, but from another protection.
  const std::pair<const char*, std::string> cases[] = {
      {"header changed", flipped(kHeaderSize - 1)},
      {"ciphertext changed", flipped(kSealedSegmentSize + 100)},
      {"tag changed", flipped(sealed.size() - 1)},
      {"reordered", header + b + a + c},
      {"spliced", header + a + segment(Protect(*handler_, plain), 1) + c},
      {"start dropped, header adjusted", flipped(0).substr(0, kHeaderSize) + b + c},
      {"cut between segments", header + a + b},
      {"cut by a byte", sealed.substr(0, sealed.size() - 1)},
      {"cut to a tag", header + a + b.substr(0, kTagSize)},
      {"cut to the header", header},
      {"cut within the header", header.substr(0, 1)},
      {"extended by a byte", sealed + "x"},
      {"extended by a segment", sealed + c},
  };
  for (const auto& tampering : cases) {
    SCOPED_TRACE(tampering.first);
    EXPECT_EQ(ErrorOf([&] { Unprotect(*handler_, tampering.second); }), ErrorType::kDamaged);
    EXPECT_EQ(ErrorOf([&] { InPieces(*handler_->CreateDecryptor(), tampering.second, 50'000); }),
              ErrorType::kDamaged);
  }
}

TEST_F(Content, AFailedDecryptionLeavesNoPlainBytesAndStaysFailed) {
  const std::string plain(kSegmentSize + 50, 'p');
  std::string sealed = Protect(*handler_, plain);
  sealed[kHeaderSize + kSegmentSize] ^= 1;  // the first tag
  std::string buffer(plain.size(), '\0');

  const auto stream = Open(sealed, 0, std::ssize(sealed));
  // After the failure, smaller reads must fail as well rather than hand out part of a segment.
  for (const size_t size : {buffer.size(), size_t{10}, size_t{10}}) {
    EXPECT_EQ(ErrorOf([&] { stream->Read({buffer.data(), size}); }), ErrorType::kDamaged);
  }
  const auto decryptor = handler_->CreateDecryptor();
  EXPECT_EQ(ErrorOf([&] { decryptor->Process(sealed, false, buffer); }), ErrorType::kDamaged);
  // An empty last piece must not turn the failed decryption into a finished one.
  EXPECT_EQ(ErrorOf([&] { decryptor->Process("", true, buffer); }), ErrorType::kDamaged);
  EXPECT_EQ(buffer.find('p'), std::string::npos);
}

TEST_F(Content, AnOutputThatIsTooSmallCanBeRetried) {
  const auto encryptor = handler_->CreateEncryptor();
  // One byte short. The refused call must not take in any input, as the same encryptor then seals
  // the text in full.
  std::string output(encryptor->GetOutputSize(5, true) - 1, '\0');
  EXPECT_EQ(ErrorOf([&] { encryptor->Process("hello", true, output); }), ErrorType::kBadInput);
  EXPECT_EQ(Unprotect(*handler_, InPieces(*encryptor, "hello", 5)), "hello");
}

TEST_F(Content, AShortWriteOrOneAfterTheEndIsAnError) {
  // The overflow of a plain std::streambuf reports failure, so no byte can be written. Write still
  // accepts its 3 bytes, and the error comes out in Flush, the second time too.
  struct FullDisk : std::streambuf {
  } disk;
  const auto writeTo = [&](const std::shared_ptr<std::ostream>& output) {
    auto stream = handler_->CreateProtectedStream(mipns::CreateStreamFromStdStream(output), 0, 0);
    EXPECT_EQ(stream->Write("abc"), 3);
    return stream;
  };

  const auto failing = writeTo(std::make_shared<std::ostream>(&disk));
  EXPECT_TRUE(ErrorOf([&] { failing->Flush(); }));
  EXPECT_TRUE(ErrorOf([&] { failing->Flush(); }));

  const auto ended = writeTo(std::make_shared<std::ostringstream>());
  // Flushing ends the content. Doing it again succeeds, but writing more is refused.
  EXPECT_TRUE(ended->Flush() && ended->Flush());
  EXPECT_EQ(ErrorOf([&] { ended->Write("d"); }), ErrorType::kBadInput);
}

}  // namespace
}  // namespace test

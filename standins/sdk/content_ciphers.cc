/*
 * Seals content that arrives in pieces of any size, and opens it again. In both ciphers Process
 * checks the output block against GetOutputSize and then feeds the piece to a Segmenter, which
 * hands each complete segment to the lambda. Bytes that do not fill a segment wait for a later
 * piece. Pieces must come in order, with the final one marked as last.
 */
#include "standins/sdk/content_ciphers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "standins/sdk/errors.h"
#include "standins/sdk/segments.h"

namespace standin::sdk {
namespace {

void RequireRoom(std::span<char> output, size_t size) {
  if (output.size() < size) Throw(ErrorType::kBadInput, "The output block is too small.");
}

class Encryptor final : public mipns::ContentCipher {
 public:
  explicit Encryptor(std::string_view key) : sealer_(key) {}

  // Subtracts the protected size before this piece from the one after it. If two segments are done
  // and the piece completes a third, that is ProtectedSize of three segments less that of two.
  // Only the last piece also counts the bytes of an unfinished segment.
  size_t GetOutputSize(size_t pieceSize, bool last) const override {
    const uint64_t before = segmenter_.SegmentsDone() * kSegmentSize;
    const uint64_t after = last ? segmenter_.BytesFed() + pieceSize
                                : before + segmenter_.SegmentsCompletedBy(pieceSize) * kSegmentSize;
    return ProtectedSize(after) - ProtectedSize(before);
  }

  size_t Process(std::string_view piece, bool last, std::span<char> output) override {
    CountContentCall();
    // Checked before the segmenter sees the piece, so a caller can try again with a larger block.
    RequireRoom(output, GetOutputSize(piece.size(), last));
    size_t written = 0;
    segmenter_.Feed(piece, last, [&](SegmentPlace place, std::string_view plain) {
      written += sealer_.Seal(place, plain, output.data() + written);
    });
    return written;
  }

 private:
  SegmentSealer sealer_;
  Segmenter segmenter_{kSegmentSize};
};

class Decryptor final : public mipns::ContentCipher {
 public:
  explicit Decryptor(std::string_view key) : key_(key) {}

  size_t GetOutputSize(size_t pieceSize, bool last) const override {
    if (last) {
      // The plain size of the whole content, less what earlier calls have already put out.
      return PlainSize(headerFill_ + segmenter_.BytesFed() + pieceSize) -
             segmenter_.SegmentsDone() * kSegmentSize;
    }
    return segmenter_.SegmentsCompletedBy(pieceSize - HeaderShare(pieceSize)) * kSegmentSize;
  }

  size_t Process(std::string_view piece, bool last, std::span<char> output) override {
    CountContentCall();
    RequireRoom(output, GetOutputSize(piece.size(), last));
    // The header may be spread over several pieces. If the first brings 5 bytes, the next gives up
    // to kHeaderSize - 5, and only what follows goes to the segmenter.
    const size_t share = piece.copy(header_.data() + headerFill_, HeaderShare(piece.size()));
    headerFill_ += share;

    size_t written = 0;
    segmenter_.Feed(piece.substr(share), last, [&](SegmentPlace place, std::string_view sealed) {
      // The opener needs the complete header, so it is made with the first segment. The key is
      // kept until then.
      if (!opener_) opener_.emplace(key_, header_);
      const size_t size = sealed.size() - kTagSize;
      opener_->Open(place, sealed.substr(0, size), sealed.substr(size), output.data() + written);
      written += size;
    });
    return written;
  }

 private:
  // How many of the next piece's bytes belong to the header.
  size_t HeaderShare(size_t pieceSize) const {
    return std::min(pieceSize, kHeaderSize - headerFill_);
  }

  std::string key_;
  AesGcm::Nonce header_{};
  size_t headerFill_ = 0;
  std::optional<SegmentOpener> opener_;
  Segmenter segmenter_{kSealedSegmentSize};
};

}  // namespace

std::unique_ptr<mipns::ContentCipher> NewEncryptor(std::string_view key) {
  return std::make_unique<Encryptor>(key);
}

std::unique_ptr<mipns::ContentCipher> NewDecryptor(std::string_view key) {
  return std::make_unique<Decryptor>(key);
}

}  // namespace standin::sdk

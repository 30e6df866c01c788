#include "standins/sdk/protected_stream.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "standins/sdk/errors.h"
#include "standins/sdk/segments.h"

namespace standin::sdk {
namespace {

class DecryptingStream final : public mipns::Stream {
 public:
  DecryptingStream(std::string_view key, std::shared_ptr<Stream> backing, int64_t contentStart,
                   int64_t contentSize)
      : backing_(std::move(backing)),
        contentStart_(contentStart),
        size_(PlainSize(contentSize)),
        opener_(key, ReadHeader()) {}

  int64_t Read(std::span<char> buffer) override {
    CountContentCall();
    size_t count = 0;
    while (count < buffer.size() && position_ < size_) {
      const size_t step = ReadWithinSegment(buffer.subspan(count));
      count += step;
      position_ += step;
    }
    return static_cast<int64_t>(count);
  }

  int64_t Write(std::string_view /*bytes*/) override {
    Throw(ErrorType::kBadInput, "Protected content cannot be changed in place.");
  }

  bool Flush() override { return true; }

  void Seek(int64_t position) override {
    if (position < 0) Throw(ErrorType::kBadInput, "The position lies before the content.");
    position_ = position;
  }

  int64_t Size() override { return static_cast<int64_t>(size_); }

 private:
  void ReadExactly(std::span<char> buffer) {
    if (backing_->Read(buffer) != std::ssize(buffer)) ThrowDamagedContent();
  }

  AesGcm::Nonce ReadHeader() {
    AesGcm::Nonce header;
    backing_->Seek(contentStart_);
    ReadExactly(header);
    return header;
  }

  size_t ReadWithinSegment(std::span<char> buffer) {
    const uint64_t index = position_ / kSegmentSize;
    const size_t offset = position_ % kSegmentSize;
    const size_t length = std::min<uint64_t>(kSegmentSize, size_ - index * kSegmentSize);
    if (offset == 0 && buffer.size() >= length) {
      LoadSegment(index, buffer.first(length));
      return length;
    }

    if (cachedIndex_ != index) {
      cachedIndex_.reset();
      cache_.resize(length);
      LoadSegment(index, cache_);
      cachedIndex_ = index;
    }
    return cache_.copy(buffer.data(), buffer.size(), offset);
  }

  // Fetches the segment into `plain` and decrypts it there.
  void LoadSegment(uint64_t index, std::span<char> plain) {
    std::array<char, kTagSize> tag;
    backing_->Seek(contentStart_ + static_cast<int64_t>(kHeaderSize + index * kSealedSegmentSize));
    ReadExactly(plain);
    ReadExactly(tag);
    const bool last = index * kSegmentSize + plain.size() == size_;
    opener_.Open({index, last}, {plain.data(), plain.size()}, {tag.data(), tag.size()},
                 plain.data());
  }

  std::shared_ptr<Stream> backing_;
  int64_t contentStart_;
  uint64_t size_;
  SegmentOpener opener_;
  uint64_t position_ = 0;
  // For reads of less than a segment.
  std::string cache_;
  std::optional<uint64_t> cachedIndex_;
};

// Its position is always its end, so until it is written to it also serves as empty content.
class EncryptingStream final : public mipns::Stream {
 public:
  EncryptingStream(std::string_view key, std::shared_ptr<Stream> backing)
      : backing_(std::move(backing)), sealer_(key) {}

  int64_t Read(std::span<char> /*buffer*/) override { return 0; }

  int64_t Write(std::string_view bytes) override {
    Encrypt(bytes, false);
    size_ += std::ssize(bytes);
    return std::ssize(bytes);
  }

  bool Flush() override {
    if (!segmenter_.HasEnded()) Encrypt({}, true);
    if (!backing_->Flush()) ThrowNotStored();
    return true;
  }

  void Seek(int64_t position) override {
    if (position != size_) Throw(ErrorType::kBadInput, "Protected content is written in order.");
  }

  int64_t Size() override { return size_; }

 private:
  [[noreturn]] static void ThrowNotStored() {
    Throw(ErrorType::kInternal, "The protected content could not be stored.");
  }

  void Encrypt(std::string_view piece, bool last) {
    CountContentCall();
    segmenter_.Feed(piece, last, [this](SegmentPlace place, std::string_view plain) {
      sealed_.resize(ProtectedSize(plain.size()));
      const std::string_view sealed(sealed_.data(), sealer_.Seal(place, plain, sealed_.data()));
      if (backing_->Write(sealed) != std::ssize(sealed)) ThrowNotStored();
    });
  }

  std::shared_ptr<Stream> backing_;
  SegmentSealer sealer_;
  Segmenter segmenter_{kSegmentSize};
  std::string sealed_;
  int64_t size_ = 0;
};

}  // namespace

std::shared_ptr<mipns::Stream> NewProtectedStream(std::string_view key,
                                                  std::shared_ptr<mipns::Stream> backing,
                                                  int64_t contentStart, int64_t contentSize) {
  if (!backing || contentStart < 0 || contentSize < 0 ||
      contentSize > std::numeric_limits<int64_t>::max() - contentStart) {
    Throw(ErrorType::kBadInput, "The protected content lies outside its stream.");
  }
  if (contentSize == 0) return std::make_shared<EncryptingStream>(key, std::move(backing));
  return std::make_shared<DecryptingStream>(key, std::move(backing), contentStart, contentSize);
}

}  // namespace standin::sdk

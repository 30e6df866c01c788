// The form of protected content:
//
//   header | ciphertext, tag | ciphertext, tag | ...
//
// The header is a random nonce, new for every content. Each segment holds kSegmentSize plain bytes,
// the last one between 1 and that many; empty content stays empty. A segment's nonce is the header
// with the segment's index mixed in, and its tag also covers that index and whether it is the last.
// So no segment can be moved, and none added or dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "standins/sdk/aes_gcm.h"

namespace standin::sdk {

inline constexpr size_t kHeaderSize = AesGcm::kNonceSize;
inline constexpr size_t kTagSize = AesGcm::kTagSize;
// Large enough to hide the cost of a tag, small enough to stay in the processor's cache.
inline constexpr size_t kSegmentSize = 0x10000;
inline constexpr size_t kSealedSegmentSize = kSegmentSize + kTagSize;

uint64_t ProtectedSize(uint64_t plainSize);
// Throws kDamaged for a size that no protected content has.
uint64_t PlainSize(uint64_t protectedSize);

[[noreturn]] void ThrowDamagedContent();

struct SegmentPlace {
  uint64_t index;
  bool last;
};

// Encrypts the segments of one new content.
class SegmentSealer {
 public:
  explicit SegmentSealer(std::string_view key);

  // Writes the segment, with the header before it if it is the first. Answers the size of that.
  size_t Seal(SegmentPlace place, std::string_view plain, char* output);

 private:
  AesGcm cipher_;
  AesGcm::Nonce header_;
};

// Decrypts the segments of one content, in any order.
class SegmentOpener {
 public:
  SegmentOpener(std::string_view key, const AesGcm::Nonce& header);

  // `output` may be the ciphertext itself. Throws kDamaged, having wiped it.
  void Open(SegmentPlace place, std::string_view ciphertext, std::string_view tag, char* output);

 private:
  AesGcm cipher_;
  AesGcm::Nonce header_;
};

// Cuts pieces of any size into segments. It holds a segment back until it knows whether that is the
// last, and copies no other.
class Segmenter {
 public:
  using Consumer = std::function<void(SegmentPlace, std::string_view)>;

  explicit Segmenter(size_t segmentSize) : segmentSize_(segmentSize) {}

  // Throws once the last piece has been fed, or a consumer has thrown.
  void Feed(std::string_view piece, bool last, const Consumer& consume);

  bool HasEnded() const { return state_ == State::kEnded; }
  uint64_t BytesFed() const { return segmentsDone_ * segmentSize_ + held_.size(); }
  uint64_t SegmentsDone() const { return segmentsDone_; }
  // How many more a piece would complete, were it not the last.
  uint64_t SegmentsCompletedBy(size_t pieceSize) const;

 private:
  enum class State { kOpen, kEnded, kBroken };

  // The next `size` bytes: those held, and then the piece's.
  std::string_view Take(std::string_view& piece, size_t size);

  size_t segmentSize_;
  uint64_t segmentsDone_ = 0;
  std::string held_;
  State state_ = State::kOpen;
};

}  // namespace standin::sdk

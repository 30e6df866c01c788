#include "standins/sdk/segments.h"

#include <array>
#include <climits>

#include "platform/os/random.h"
#include "standins/sdk/errors.h"

namespace standin::sdk {
namespace {

uint64_t CountSegments(uint64_t size, uint64_t segmentSize) {
  return (size + segmentSize - 1) / segmentSize;
}

// What ties a segment to its content and its place there.
struct Binding {
  Binding(const AesGcm::Nonce& header, SegmentPlace place) : nonce(header) {
    for (size_t i = 0; i < sizeof place.index; ++i) {
      position[i] = static_cast<char>(place.index >> (i * CHAR_BIT));
      nonce[i] = static_cast<char>(nonce[i] ^ position[i]);
    }
    position.back() = static_cast<char>(place.last);
  }

  std::string_view Associated() const { return {position.data(), position.size()}; }

  AesGcm::Nonce nonce;
  std::array<char, sizeof(SegmentPlace::index) + 1> position;
};

}  // namespace

uint64_t ProtectedSize(uint64_t plainSize) {
  if (plainSize == 0) return 0;
  return kHeaderSize + plainSize + CountSegments(plainSize, kSegmentSize) * kTagSize;
}

uint64_t PlainSize(uint64_t protectedSize) {
  if (protectedSize == 0) return 0;
  if (protectedSize <= kHeaderSize + kTagSize) ThrowDamagedContent();
  const uint64_t body = protectedSize - kHeaderSize;
  const uint64_t plainSize = body - CountSegments(body, kSealedSegmentSize) * kTagSize;
  if (ProtectedSize(plainSize) != protectedSize) ThrowDamagedContent();
  return plainSize;
}

void ThrowDamagedContent() { Throw(ErrorType::kDamaged, "The protected content is damaged."); }

SegmentSealer::SegmentSealer(std::string_view key) : cipher_(key) { os::FillRandom(header_); }

size_t SegmentSealer::Seal(SegmentPlace place, std::string_view plain, char* output) {
  const std::string_view header(header_.data(), place.index == 0 ? kHeaderSize : 0);
  header.copy(output, header.size());
  const Binding binding(header_, place);
  cipher_.Seal(binding.nonce, binding.Associated(), plain, output + header.size());
  return header.size() + plain.size() + kTagSize;
}

SegmentOpener::SegmentOpener(std::string_view key, const AesGcm::Nonce& header)
    : cipher_(key), header_(header) {}

void SegmentOpener::Open(SegmentPlace place, std::string_view ciphertext, std::string_view tag,
                         char* output) {
  const Binding binding(header_, place);
  if (!cipher_.Open(binding.nonce, binding.Associated(), ciphertext, tag, output)) {
    ThrowDamagedContent();
  }
}

void Segmenter::Feed(std::string_view piece, bool last, const Consumer& consume) {
  if (state_ == State::kEnded) Throw(ErrorType::kBadInput, "The content has already ended.");
  if (state_ == State::kBroken) ThrowDamagedContent();
  state_ = State::kBroken;  // until this call has got through

  for (uint64_t left = SegmentsCompletedBy(piece.size()); left > 0; --left) {
    consume({segmentsDone_++, false}, Take(piece, segmentSize_));
    held_.clear();
  }
  const size_t rest = held_.size() + piece.size();
  if (last && rest > 0) consume({segmentsDone_, true}, Take(piece, rest));
  held_ += piece;
  state_ = last ? State::kEnded : State::kOpen;
}

uint64_t Segmenter::SegmentsCompletedBy(size_t pieceSize) const {
  const uint64_t size = held_.size() + pieceSize;
  return size == 0 ? 0 : (size - 1) / segmentSize_;
}

std::string_view Segmenter::Take(std::string_view& piece, size_t size) {
  const std::string_view taken = piece.substr(0, size - held_.size());
  piece.remove_prefix(taken.size());
  if (held_.empty()) return taken;
  return held_ += taken;
}

}  // namespace standin::sdk

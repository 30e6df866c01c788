#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace mipns {

// Encrypts or decrypts one content that arrives in pieces of any size, its total unknown. The
// protected form is that of a protected stream. Up to 64 KiB are held back for a later piece, so a
// small last piece can give more than it brought; the last piece of a content that is not empty,
// and any piece of 128 KiB or more, always gives some output.
class ContentCipher {
 public:
  virtual ~ContentCipher() = default;

  // Exactly how much Process would write for the next piece; changes nothing. Throws kDamaged when
  // no protected content can end there.
  virtual size_t GetOutputSize(size_t pieceSize, bool last) const = 0;

  // Answers the number of bytes written to `output`, which must not overlap `piece`. An output that
  // is too small throws kBadInput and consumes nothing. Content that fails authentication throws
  // kDamaged, and so does every later call. Only the last piece proves that nothing was cut off.
  virtual size_t Process(std::string_view piece, bool last, std::span<char> output) = 0;
};

}  // namespace mipns

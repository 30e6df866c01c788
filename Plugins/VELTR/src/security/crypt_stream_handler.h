// The crypt filter of one stream. Content is protected as a whole, so a decrypting filter takes in
// its entire base stream at the first read, and an encrypting one writes only when it is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "host/heap.h"
#include "model/content_buffer.h"
#include "platform/morvane/stream.h"
#include "security/session_cipher.h"

namespace veltr::CryptStreamHandlerNS {

inline constexpr int32_t kBlockSize = 4096;

// A variant supplies the cipher. [main thread]
class CryptStreamHandler {
 public:
  CryptStreamHandler(const CryptStreamHandler&) = delete;
  CryptStreamHandler& operator=(const CryptStreamHandler&) = delete;
  virtual ~CryptStreamHandler() = default;

  CryptDirection Direction() const { return direction_; }
  // The buffer that is shared with the host's stream.
  char* Block() const { return block_.get(); }

  // These three raise or throw when they fail. The content is lost then, so they go on failing.

  // Decrypting: puts the next plain bytes into the block and answers their count, 0 at the end.
  int32_t FillBlock(QSStream base);
  // Encrypting: takes in more plain bytes; then writes all of them, protected, to `base`.
  void Collect(std::string_view bytes);
  void Finish(QSStream base);

 protected:
  explicit CryptStreamHandler(CryptDirection direction);

 private:
  virtual const SessionCipher& Cipher() const = 0;

  template <typename Step>
  void Attempt(Step step);

  const CryptDirection direction_;
  const HeapPtr<char> block_;
  bool failed_ = false;
  bool decrypted_ = false;
  ContentBuffer plain_;
};

// The variant that holds a `SomeCipher`.
template <typename SomeCipher>
class CryptStreamHandlerWith final : public CryptStreamHandler {
 public:
  CryptStreamHandlerWith(SomeCipher cipher, CryptDirection direction)
      : CryptStreamHandler(direction), cipher_(std::move(cipher)) {}

 private:
  const SessionCipher& Cipher() const override { return cipher_; }

  const SomeCipher cipher_;
};

// Takes the host's filter stream over; closing that destroys the handler. It cannot fail, so a
// filter has all of its procedures or none.
void InstallCryptStreamProcs(std::unique_ptr<CryptStreamHandler> handler, QSStream filter) noexcept;

}  // namespace veltr::CryptStreamHandlerNS

// The crypt filter of one stream. Content is protected as a whole, so a decrypting filter takes in
// its entire base stream at the first read, and an encrypting one writes only when it is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "host/heap.h"
#include "model/content_buffer.h"
#include "platform/morvane/stream.h"
#include "security/session_cipher.h"

namespace veltr::CryptStreamHandlerNS {

inline constexpr int32_t kBlockSize = 4096;

// A variant protects through the session that it shares: CryptStreamHandlerLocal in this process
// (local/), CryptStreamHandlerRemote in the broker (remote/). [main thread]
class CryptStreamHandler {
 public:
  CryptStreamHandler(const CryptStreamHandler&) = delete;
  CryptStreamHandler& operator=(const CryptStreamHandler&) = delete;
  virtual ~CryptStreamHandler() = default;

  // Encrypting: protects the plain content, framed with its length, and writes it to the base
  // stream of `stream`. With `lengthPrefix` the length is put in front here, else the cipher frames
  // the content as it reads it. False, or an exception, unless every protected byte was written;
  // false without a stream and in decrypt mode.
  virtual bool Encrypt(QSStream stream, bool lengthPrefix) = 0;
  // Decrypting: appends the plain form of the protected content, its length checked and taken off,
  // to the plain content. False, or an exception, when that fails; false in encrypt mode.
  virtual bool Decrypt() = 0;

  CryptDirection Direction() const { return direction_; }
  // The buffer that is shared with the host's stream.
  char* Block() const { return block_.get(); }

  // The procedures' steps. These raise or throw when they fail. The content is lost then, so they
  // go on failing.

  // Decrypting: puts the next plain bytes into the block and answers their count, 0 at the end.
  int32_t FillBlock(QSStream base);
  // Encrypting: takes in more plain bytes; then writes all of them, protected, through `stream`.
  void Collect(std::string_view bytes);
  void Finish(QSStream stream);

 protected:
  explicit CryptStreamHandler(CryptDirection direction);

  ContentBuffer& PlainContent() { return plain_; }
  ContentBuffer& ProtectedContent() { return protected_; }

  // The steps of Encrypt around the variant's cipher. The first checks the mode and the stream, and
  // frames the plain content with `lengthPrefix`; the second writes what the cipher has made.
  bool PrepareEncryption(QSStream stream, bool lengthPrefix);
  bool WriteProtectedContent(QSStream stream, const ContentBuffer& protectedContent);

 private:
  template <typename Step>
  void Attempt(Step step);

  const HeapPtr<char> block_;
  ContentBuffer plain_;
  ContentBuffer protected_;  // Only while it is decrypted.
  const CryptDirection direction_;
  bool failed_ = false;
  bool decrypted_ = false;
};

// Null once the stream is closed. The host gives back exactly the pointer that it was handed.
CryptStreamHandler* StreamHandlerFromClientData(void* clientData);

// Takes the host's filter stream over; closing that destroys the handler. It cannot fail, so a
// filter has all of its procedures or none.
void InstallCryptStreamProcs(std::unique_ptr<CryptStreamHandler> handler, QSStream filter) noexcept;

}  // namespace veltr::CryptStreamHandlerNS

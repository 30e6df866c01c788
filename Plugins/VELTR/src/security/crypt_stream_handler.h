// The crypt filter of one stream. Content is protected as a whole, so a decrypting filter takes in
// its entire base stream at the first read, and an encrypting one writes only when it is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "host/heap.h"
#include "model/content_buffer.h"
#include "platform/morvane/stream.h"

namespace veltr {

enum class CryptDirection : bool { kDecrypt = false, kEncrypt = true };

namespace CryptStreamHandlerNS {

// A variant supplies the cipher. [main thread]
class CryptStreamHandler {
 public:
  static constexpr int32_t kBlockSize = 4096;

  CryptStreamHandler(const CryptStreamHandler&) = delete;
  CryptStreamHandler& operator=(const CryptStreamHandler&) = delete;
  virtual ~CryptStreamHandler() = default;

  CryptDirection Direction() const { return direction_; }
  // The buffer that is shared with the host's stream.
  char* Block() const { return block_.get(); }

  // Decrypting: puts the next plain bytes into the block and answers their count, 0 at the end.
  int32_t FillBlock(QSStream base);
  // Encrypting: takes in more plain bytes; then writes all of them, protected, to `base`.
  void Collect(std::string_view bytes);
  void Finish(QSStream base);

  // Those three raise or throw when they fail. The content is lost then, and so they go on failing.
  bool HasFailed() const { return state_ == State::kFailed; }

 protected:
  explicit CryptStreamHandler(CryptDirection direction);

 private:
  enum class State { kCollecting, kServing, kFailed };

  // `plain` starts empty, and gets the content without its four length bytes.
  virtual bool Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) = 0;
  // `framed` has its length in front already, and `protectedContent` starts empty.
  virtual bool Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) = 0;

  template <typename Step>
  void Attempt(Step step);

  const CryptDirection direction_;
  const HeapPtr<char> block_;
  State state_ = State::kCollecting;
  ContentBuffer plain_;
  size_t served_ = 0;
};

// Takes the host's filter stream over; closing that destroys the handler. It cannot fail, so a
// filter has all of its procedures or none.
void InstallCryptStreamProcs(std::unique_ptr<CryptStreamHandler> handler, QSStream filter) noexcept;

}  // namespace CryptStreamHandlerNS
}  // namespace veltr

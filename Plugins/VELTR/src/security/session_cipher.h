#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/content_buffer.h"

namespace veltr {

enum class CryptDirection : bool { kDecrypt = false, kEncrypt = true };

// What a session does for the strings of a document: all in which they differ between this process
// and the broker. Streams have stream handlers of their own. A failure is false, nothing, or an
// exception.
class SessionCipher {
 public:
  virtual ~SessionCipher() = default;

  // `plain` starts empty, and gets the content without its four length bytes.
  virtual bool Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) const = 0;
  // `framed` has its length in front already, and `protectedContent` starts empty.
  virtual bool Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) const = 0;

  // The sizes of their results.
  virtual std::optional<int64_t> DecryptedSize(ContentBuffer& protectedContent) const = 0;
  virtual std::optional<int64_t> EncryptedSize(const ContentBuffer& framed) const = 0;
};

// One string of a document, which must not be empty. `length` is the room at `output`, and becomes
// the size of the result. Without an output, or without room, it only tells that size.
bool CryptString(const SessionCipher& cipher, CryptDirection direction, std::string_view input,
                 char* output, int64_t& length);

}  // namespace veltr

// Streams and strings through a protection handler in the broker.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "remote/broker_session.h"
#include "security/crypt_stream_handler.h"
#include "security/session_cipher.h"

namespace veltr {

// Without a handler everything fails.
class SessionCipherRemote final : public SessionCipher {
 public:
  explicit SessionCipherRemote(BrokerSession session) : session_(std::move(session)) {}

  bool Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) const override;
  bool Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) const override;
  std::optional<int64_t> DecryptedSize(ContentBuffer& protectedContent) const override;
  std::optional<int64_t> EncryptedSize(const ContentBuffer& framed) const override;

 private:
  BrokerSession session_;
};

namespace CryptStreamHandlerNS {
using CryptStreamHandlerRemote = CryptStreamHandlerWith<SessionCipherRemote>;
}

}  // namespace veltr

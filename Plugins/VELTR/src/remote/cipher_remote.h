// Streams and strings through a protection handler in the broker.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "remote/broker_session.h"
#include "security/crypt_stream_handler.h"
#include "security/session_cipher.h"

namespace veltr {

// The strings of a document. Without a handler everything fails.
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

// Holds the broker handler's id together with a share in it, so that the broker keeps the handler
// while the stream needs it. Without a handler it fails.
class CryptStreamHandlerRemote final : public CryptStreamHandler {
 public:
  CryptStreamHandlerRemote(BrokerSession session, CryptDirection direction)
      : CryptStreamHandler(direction), session_(std::move(session)) {}

  bool Encrypt(QSStream stream, bool lengthPrefix) override;
  bool Decrypt() override;

  // 0 without a handler.
  BrokerHandlerId HandlerId() const { return session_.HandlerId(); }

 private:
  const BrokerSession session_;
};

}  // namespace CryptStreamHandlerNS

}  // namespace veltr

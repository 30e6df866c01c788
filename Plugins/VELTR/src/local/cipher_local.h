// Streams and strings through a protection handler in this process.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/mipns/protection_handler.h"
#include "security/crypt_stream_handler.h"
#include "security/session_cipher.h"

namespace veltr {

// The strings of a document. Without a handler everything fails.
class SessionCipherLocal final : public SessionCipher {
 public:
  explicit SessionCipherLocal(std::shared_ptr<mipns::ProtectionHandler> handler)
      : handler_(std::move(handler)) {}

  bool Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) const override;
  bool Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) const override;
  std::optional<int64_t> DecryptedSize(ContentBuffer& protectedContent) const override;
  std::optional<int64_t> EncryptedSize(const ContentBuffer& framed) const override;

 private:
  std::shared_ptr<mipns::ProtectionHandler> handler_;
};

namespace CryptStreamHandlerNS {

// Shares the session's protection handler, since a stream may outlive its session. Without one
// it fails.
class CryptStreamHandlerLocal final : public CryptStreamHandler {
 public:
  CryptStreamHandlerLocal(std::shared_ptr<mipns::ProtectionHandler> protectionHandler,
                          CryptDirection direction)
      : CryptStreamHandler(direction), protectionHandler_(std::move(protectionHandler)) {}

  bool Encrypt(QSStream stream, bool lengthPrefix) override;
  bool Decrypt() override;

 private:
  const std::shared_ptr<mipns::ProtectionHandler> protectionHandler_;
};

}  // namespace CryptStreamHandlerNS

namespace VELTRUtils {

// See CryptString.
bool CryptStringLocal(char* output, int64_t& length, std::string_view input,
                      CryptDirection direction, std::shared_ptr<mipns::ProtectionHandler> handler);

}  // namespace VELTRUtils
}  // namespace veltr

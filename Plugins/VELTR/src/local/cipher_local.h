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

// Shares the handler, since a stream may outlive its session. Without one everything fails.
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
using CryptStreamHandlerLocal = CryptStreamHandlerWith<SessionCipherLocal>;
}

namespace VELTRUtils {

// See CryptString.
bool CryptStringLocal(char* output, int64_t& length, std::string_view input,
                      CryptDirection direction, std::shared_ptr<mipns::ProtectionHandler> handler);

}  // namespace VELTRUtils
}  // namespace veltr

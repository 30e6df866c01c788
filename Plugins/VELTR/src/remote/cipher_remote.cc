#include "remote/cipher_remote.h"

#include "remote/services_remote.h"

namespace veltr {
namespace {

using Services = VELTRServicesRemote;

// Anything larger goes in chunks.
constexpr size_t kMaxSingleRequestSize = 0x400000;

}  // namespace

bool SessionCipherRemote::Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) const {
  const BrokerHandlerId handler = session_.HandlerId();
  if (handler == 0) return false;
  if (protectedContent.Size() > kMaxSingleRequestSize) {
    return Services::DecryptMIPFileChunked(handler, protectedContent, plain, nullptr,
                                           /*framed=*/true);
  }
  return Services::DecryptDataUsingProtectionHandlerRemote(
      handler, protectedContent, plain, nullptr, /*framed=*/true, /*sizeOnly=*/false);
}

bool SessionCipherRemote::Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) const {
  const BrokerHandlerId handler = session_.HandlerId();
  const auto encrypt = framed.Size() > kMaxSingleRequestSize
                           ? Services::EncryptMIPFileChunked
                           : Services::EncryptDataUsingProtectionHandlerRemote;
  return handler != 0 &&
         encrypt(handler, framed, protectedContent, nullptr, /*frameItHere=*/false) &&
         !protectedContent.Empty();
}

std::optional<int64_t> SessionCipherRemote::DecryptedSize(ContentBuffer& protectedContent) const {
  const BrokerHandlerId handler = session_.HandlerId();
  ContentBuffer unused;
  int64_t size = 0;
  if (handler != 0 &&
      Services::DecryptDataUsingProtectionHandlerRemote(handler, protectedContent, unused, &size,
                                                        /*framed=*/true, /*sizeOnly=*/true)) {
    return size;
  }
  return std::nullopt;
}

std::optional<int64_t> SessionCipherRemote::EncryptedSize(const ContentBuffer& framed) const {
  const BrokerHandlerId handler = session_.HandlerId();
  if (handler == 0) return std::nullopt;
  const uint32_t size =
      Services::GetProtectedContentLength(handler, static_cast<uint32_t>(framed.Size()));
  return size > 0 ? std::optional<int64_t>(size) : std::nullopt;
}

bool VELTRServicesRemote::CryptStringRemote(char* output, int64_t& length, std::string_view input,
                                            CryptDirection direction,
                                            const BrokerSession& session) {
  return CryptString(SessionCipherRemote(session), direction, input, output, length);
}

}  // namespace veltr

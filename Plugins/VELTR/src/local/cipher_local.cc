#include "local/cipher_local.h"

#include "local/services_local.h"

namespace veltr {

bool SessionCipherLocal::Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) const {
  return handler_ && VELTRServicesLocal::DecryptDataUsingProtectionHandlerLocal(
                         *handler_, protectedContent, plain, nullptr, /*framed=*/true);
}

bool SessionCipherLocal::Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) const {
  return handler_ && VELTRServicesLocal::EncryptDataUsingProtectionHandlerLocal(
                         *handler_, framed, protectedContent, nullptr, /*frameItHere=*/false);
}

std::optional<int64_t> SessionCipherLocal::DecryptedSize(ContentBuffer& protectedContent) const {
  ContentBuffer unused;
  int64_t size = 0;
  if (handler_ && VELTRServicesLocal::DecryptDataUsingProtectionHandlerLocal(
                      *handler_, protectedContent, unused, &size, /*framed=*/true)) {
    return size;
  }
  return std::nullopt;
}

std::optional<int64_t> SessionCipherLocal::EncryptedSize(const ContentBuffer& framed) const {
  if (!handler_) return std::nullopt;
  return handler_->GetProtectedContentLength(std::ssize(framed.View()));
}

bool VELTRUtils::CryptStringLocal(char* output, int64_t& length, std::string_view input,
                                  CryptDirection direction,
                                  std::shared_ptr<mipns::ProtectionHandler> handler) {
  return CryptString(SessionCipherLocal(std::move(handler)), direction, input, output, length);
}

}  // namespace veltr

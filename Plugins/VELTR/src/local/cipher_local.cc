/*
 * Passes the strings and streams of a document through a protection handler, by way of the
 * services in VELTRServicesLocal. The string cipher and the stream handler share two helpers,
 * which turn a missing handler into a plain failure. Decryption expects a length in front of the
 * content and has it stripped, while encryption is told whether that length is still to be added.
 */
#include "local/cipher_local.h"

#include "local/services_local.h"

namespace veltr {
namespace {

using Services = VELTRServicesLocal;

// The content of streams and strings, framed with its length; without a handler, nothing.

bool DecryptFramedLocal(const std::shared_ptr<mipns::ProtectionHandler>& handler,
                        ContentBuffer& protectedContent, ContentBuffer& plain) {
  return handler && Services::DecryptDataUsingProtectionHandlerLocal(*handler, protectedContent,
                                                                     plain, nullptr,
                                                                     /*framed=*/true);
}

// `frameItHere` is false when `plain` already begins with its length, as the strings do; true has
// the service add it. Framing twice would leave a stray length in the decrypted content.
bool EncryptFramedLocal(const std::shared_ptr<mipns::ProtectionHandler>& handler,
                        ContentBuffer& plain, ContentBuffer& protectedContent, bool frameItHere) {
  return handler && Services::EncryptDataUsingProtectionHandlerLocal(
                        *handler, plain, protectedContent, nullptr, frameItHere);
}

}  // namespace

bool SessionCipherLocal::Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) const {
  return DecryptFramedLocal(handler_, protectedContent, plain);
}

bool SessionCipherLocal::Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) const {
  return EncryptFramedLocal(handler_, framed, protectedContent, /*frameItHere=*/false);
}

// Passing `size` turns the service into a size query, so `unused` receives no content. The size
// leaves out the length prefix, and content that holds nothing beyond the prefix gives nothing,
// not 0.
std::optional<int64_t> SessionCipherLocal::DecryptedSize(ContentBuffer& protectedContent) const {
  ContentBuffer unused;
  int64_t size = 0;
  if (handler_ && Services::DecryptDataUsingProtectionHandlerLocal(
                      *handler_, protectedContent, unused, &size, /*framed=*/true)) {
    return size;
  }
  return std::nullopt;
}

std::optional<int64_t> SessionCipherLocal::EncryptedSize(const ContentBuffer& framed) const {
  if (!handler_) return std::nullopt;
  // The length is already part of `framed`, so it is counted here without any addition.
  return handler_->GetProtectedContentLength(std::ssize(framed.View()));
}

bool VELTRUtils::CryptStringLocal(char* output, int64_t& length, std::string_view input,
                                  CryptDirection direction,
                                  std::shared_ptr<mipns::ProtectionHandler> handler) {
  return CryptString(SessionCipherLocal(std::move(handler)), direction, input, output, length);
}

namespace CryptStreamHandlerNS {

bool CryptStreamHandlerLocal::Encrypt(QSStream stream, bool lengthPrefix) {
  if (!PrepareEncryption(stream, lengthPrefix)) return false;
  ContentBuffer protectedContent;
  // The service adds the length only if `lengthPrefix` is false. The stream is written after the
  // whole content has been encrypted, so a failed encryption writes no part of it.
  return EncryptFramedLocal(protectionHandler_, PlainContent(), protectedContent,
                            /*frameItHere=*/!lengthPrefix) &&
         WriteProtectedContent(stream, protectedContent);
}

bool CryptStreamHandlerLocal::Decrypt() {
  // The direction is checked first, so a handler made for encryption fails before its buffers are
  // used.
  return Direction() == CryptDirection::kDecrypt &&
         DecryptFramedLocal(protectionHandler_, ProtectedContent(), PlainContent());
}

}  // namespace CryptStreamHandlerNS
}  // namespace veltr

/*
 * Has the broker encrypt and decrypt a document's strings and streams. The string cipher and the
 * stream handler both take the handler id from their session and meet in the two framed helpers,
 * which refuse the id 0 and choose by size between a single request and a chunked transfer. Size
 * queries skip the helpers and test the id themselves.
 */
#include "remote/cipher_remote.h"

#include "model/content_framing.h"
#include "remote/services_remote.h"

namespace veltr {
namespace {

using Services = VELTRServicesRemote;

// Anything larger goes in chunks.
constexpr size_t kMaxSingleRequestSize = 0x400000;

// The content of streams and strings, framed with its length; with the id 0, nothing.

bool DecryptFramedRemote(BrokerHandlerId handler, ContentBuffer& protectedContent,
                         ContentBuffer& plain) {
  if (handler == 0) return false;
  // Exactly 0x400000 bytes still go in one request; one byte more goes in chunks.
  if (protectedContent.Size() > kMaxSingleRequestSize) {
    return Services::DecryptMIPFileChunked(handler, protectedContent, plain, nullptr,
                                           /*framed=*/true);
  }
  return Services::DecryptDataUsingProtectionHandlerRemote(
      handler, protectedContent, plain, nullptr, /*framed=*/true, /*sizeOnly=*/false);
}

bool EncryptFramedRemote(BrokerHandlerId handler, ContentBuffer& plain,
                         ContentBuffer& protectedContent, bool frameItHere) {
  // The length field counts only when it is still to be added, since content framed earlier
  // already includes it. Plain content of exactly 0x400000 bytes therefore goes in chunks when it
  // is framed here.
  const size_t framedSize = plain.Size() + (frameItHere ? kContentLengthSize : 0);
  const auto encrypt = framedSize > kMaxSingleRequestSize
                           ? Services::EncryptMIPFileChunked
                           : Services::EncryptDataUsingProtectionHandlerRemote;
  // The id is tested first, so that nothing is sent without a handler. A reported success that
  // leaves the output empty counts as a failure.
  return handler != 0 && encrypt(handler, plain, protectedContent, nullptr, frameItHere) &&
         !protectedContent.Empty();
}

}  // namespace

bool SessionCipherRemote::Decrypt(ContentBuffer& protectedContent, ContentBuffer& plain) const {
  return DecryptFramedRemote(session_.HandlerId(), protectedContent, plain);
}

// The content arrives framed, and framing it again would encrypt a second length along with it.
bool SessionCipherRemote::Encrypt(ContentBuffer& framed, ContentBuffer& protectedContent) const {
  return EncryptFramedRemote(session_.HandlerId(), framed, protectedContent,
                             /*frameItHere=*/false);
}

std::optional<int64_t> SessionCipherRemote::DecryptedSize(ContentBuffer& protectedContent) const {
  const BrokerHandlerId handler = session_.HandlerId();
  ContentBuffer unused;
  int64_t size = 0;
  // The size is valid only after a successful call. The buffer is there because the request takes
  // one.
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
  // A length of 0 is taken as a failure, never as a size.
  return size > 0 ? std::optional<int64_t>(size) : std::nullopt;
}

bool VELTRServicesRemote::CryptStringRemote(char* output, int64_t& length, std::string_view input,
                                            CryptDirection direction,
                                            const BrokerSession& session) {
  // The cipher holds its own copy of the session, which keeps the broker's handler until the call
  // is over.
  return CryptString(SessionCipherRemote(session), direction, input, output, length);
}

namespace CryptStreamHandlerNS {

bool CryptStreamHandlerRemote::Encrypt(QSStream stream, bool lengthPrefix) {
  // The length is asked for in one place only: either PrepareEncryption is told to add it or, with
  // `lengthPrefix` false, the encrypting call is. Passing the same value to both would give two
  // lengths or none.
  if (!PrepareEncryption(stream, lengthPrefix)) return false;
  ContentBuffer protectedContent;
  return EncryptFramedRemote(HandlerId(), PlainContent(), protectedContent,
                             /*frameItHere=*/!lengthPrefix) &&
         WriteProtectedContent(stream, protectedContent);
}

bool CryptStreamHandlerRemote::Decrypt() {
  // A handler made for encryption fails here before any request is sent.
  return Direction() == CryptDirection::kDecrypt &&
         DecryptFramedRemote(HandlerId(), ProtectedContent(), PlainContent());
}

}  // namespace CryptStreamHandlerNS
}  // namespace veltr

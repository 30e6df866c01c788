#include "security/session_cipher.h"

#include "model/content_framing.h"

namespace veltr {

bool CryptString(const SessionCipher& cipher, CryptDirection direction, std::string_view input,
                 char* output, int64_t& length) {
  if (input.empty()) return false;
  const bool encrypting = direction == CryptDirection::kEncrypt;
  ContentBuffer source(input);
  if (encrypting && !PrependContentLength(source, source.Size())) return false;

  if (!output || length == 0) {
    const auto size = encrypting ? cipher.EncryptedSize(source) : cipher.DecryptedSize(source);
    length = size.value_or(0);
    return length > 0;
  }

  ContentBuffer result;
  if (!(encrypting ? cipher.Encrypt(source, result) : cipher.Decrypt(source, result))) return false;
  if (std::ssize(result.View()) > length) return false;
  length = static_cast<int64_t>(result.View().copy(output, result.Size()));
  return true;
}

}  // namespace veltr

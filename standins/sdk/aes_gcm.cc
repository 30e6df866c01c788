/*
 * Encrypts and decrypts whole messages with libgcrypt. The constructor opens a handle and sets the
 * key once. Seal and Open then both start with Begin, which sets the nonce and feeds the
 * associated data ahead of the text, as GCM requires. The handle holds the state of the current
 * message, so two threads must not use one object at the same time.
 */
#include "standins/sdk/aes_gcm.h"

#include <gcrypt.h>

#include <algorithm>
#include <string>

#include "standins/sdk/errors.h"
#include "standins/tenant/crypto.h"

namespace standin::sdk {
namespace {

void Check(gcry_error_t error) {
  if (error) Throw(ErrorType::kInternal, std::string("The cipher failed. ") + gcry_strerror(error));
}

gcry_cipher_hd_t OpenCipher() {
  InitializeCrypto();
  gcry_cipher_hd_t handle = nullptr;
  Check(gcry_cipher_open(&handle, GCRY_CIPHER_AES256, GCRY_CIPHER_MODE_GCM, 0));
  return handle;
}

}  // namespace

AesGcm::AesGcm(std::string_view key) : handle_(OpenCipher(), gcry_cipher_close) {
  // A key that is not 32 bytes long is refused here. The handle is already owned, so it is closed
  // when this throws.
  Check(gcry_cipher_setkey(handle_.get(), key.data(), key.size()));
}

void AesGcm::Seal(const Nonce& nonce, std::string_view associated, std::string_view plain,
                  char* output) {
  Begin(nonce, associated);
  Check(gcry_cipher_encrypt(handle_.get(), output, plain.size(), plain.data(), plain.size()));
  // The output therefore needs plain.size() + 16 bytes.
  Check(gcry_cipher_gettag(handle_.get(), output + plain.size(), kTagSize));
}

bool AesGcm::Open(const Nonce& nonce, std::string_view associated, std::string_view ciphertext,
                  std::string_view tag, char* output) {
  Begin(nonce, associated);
  const size_t size = ciphertext.size();
  // The library would accept a shortened tag.
  const bool authentic =
      tag.size() == kTagSize &&
      !gcry_cipher_decrypt(handle_.get(), output, size, ciphertext.data(), size) &&
      !gcry_cipher_checktag(handle_.get(), tag.data(), tag.size());
  // Decryption writes its result before the tag can be checked, so a rejected message has already
  // left text here.
  if (!authentic) std::fill_n(output, size, '\0');
  return authentic;
}

void AesGcm::Begin(const Nonce& nonce, std::string_view associated) {
  Check(gcry_cipher_setiv(handle_.get(), nonce.data(), nonce.size()));
  Check(gcry_cipher_authenticate(handle_.get(), associated.data(), associated.size()));
}

}  // namespace standin::sdk

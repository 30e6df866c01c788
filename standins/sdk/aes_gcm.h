#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

struct gcry_cipher_handle;

namespace standin::sdk {

// AES-256-GCM under one key, a whole message at a time. `output` takes as many bytes as the input
// has, and may be the input itself.
class AesGcm {
 public:
  static constexpr size_t kNonceSize = 12;
  static constexpr size_t kTagSize = 16;
  using Nonce = std::array<char, kNonceSize>;

  explicit AesGcm(std::string_view key);

  // Writes the ciphertext and, behind it, the tag.
  void Seal(const Nonce& nonce, std::string_view associated, std::string_view plain, char* output);

  // False, with the output wiped, when the message is not authentic.
  [[nodiscard]] bool Open(const Nonce& nonce, std::string_view associated,
                          std::string_view ciphertext, std::string_view tag, char* output);

 private:
  void Begin(const Nonce& nonce, std::string_view associated);

  std::unique_ptr<gcry_cipher_handle, void (*)(gcry_cipher_handle*)> handle_;
};

}  // namespace standin::sdk

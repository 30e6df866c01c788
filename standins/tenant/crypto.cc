#include "standins/tenant/crypto.h"

#include <gcrypt.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "platform/os/random.h"

namespace standin {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;

gcry_buffer_t Buffer(std::string_view bytes) {
  return {.size = 0, .off = 0, .len = bytes.size(), .data = const_cast<char*>(bytes.data())};
}

}  // namespace

void InitializeCrypto() {
  // Each module that links this code gets here once; the first sets the library up for all.
  static const bool ready = [] {
    if (gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) return true;
    if (!gcry_check_version(GCRYPT_VERSION)) return false;
    gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    return true;
  }();
  if (!ready) throw std::runtime_error("libgcrypt is too old");
}

std::string RandomKey() {
  std::string key(kKeySize, '\0');
  os::FillRandom(key);
  return key;
}

std::string Hmac(std::string_view key, std::string_view message) {
  InitializeCrypto();
  const std::array buffers = {Buffer(key), Buffer(message)};
  std::string code(kKeySize, '\0');
  if (gcry_md_hash_buffers(GCRY_MD_SHA256, GCRY_MD_FLAG_HMAC, code.data(), buffers.data(),
                           buffers.size())) {
    throw std::runtime_error("HMAC-SHA-256 is not available");
  }
  return code;
}

bool EqualInConstantTime(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  int difference = 0;
  for (size_t i = 0; i < first.size(); ++i) difference |= first[i] ^ second[i];
  return difference == 0;
}

std::string EncodeBase64Url(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    bits = bits << kByteBits | static_cast<uint8_t>(byte);
    for (count += kByteBits; count >= kDigitBits; count -= kDigitBits) {
      text += kAlphabet[(bits >> (count - kDigitBits)) % kAlphabet.size()];
    }
  }
  if (count > 0) text += kAlphabet[(bits << (kDigitBits - count)) % kAlphabet.size()];
  return text;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (const char digit : text) {
    const size_t value = kAlphabet.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << kDigitBits | static_cast<uint32_t>(value);
    count += kDigitBits;
    if (count >= kByteBits) {
      count -= kByteBits;
      bytes += static_cast<char>(bits >> count);
    }
  }
  const bool leftOver = count == kDigitBits || bits % (1U << count) != 0;
  return leftOver ? std::nullopt : std::optional(bytes);
}

}  // namespace standin

// Keys, authentication codes and their text form. Bytes are held in strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

inline constexpr size_t kKeySize = 32;

// Readies libgcrypt; whoever calls that library directly calls this first.
void InitializeCrypto();

// From the system's generator. On Windows libgcrypt's own seeds itself by polling disks and
// performance counters, which is slow and can hang under Wine.
std::string RandomKey();

// HMAC-SHA-256, kKeySize bytes.
std::string Hmac(std::string_view key, std::string_view message);
// Takes the same time wherever the two differ.
bool EqualInConstantTime(std::string_view first, std::string_view second);

// The URL-safe alphabet without padding. Only what the encoder writes is decoded.
std::string EncodeBase64Url(std::string_view bytes);
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace standin

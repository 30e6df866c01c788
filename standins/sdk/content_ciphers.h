/*
 * Creates ciphers that each seal or open one content, handed over piece by piece.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/mipns/content_cipher.h"

namespace standin::sdk {

std::unique_ptr<mipns::ContentCipher> NewEncryptor(std::string_view key);
std::unique_ptr<mipns::ContentCipher> NewDecryptor(std::string_view key);

}  // namespace standin::sdk

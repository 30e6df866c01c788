#include "platform/os/random.h"

#include <windows.h>

#include <bcrypt.h>

#include <stdexcept>

namespace os {

void FillRandom(std::span<char> bytes) {
  const NTSTATUS status =
      BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()),
                      static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (!BCRYPT_SUCCESS(status)) throw std::runtime_error("BCryptGenRandom failed");
}

}  // namespace os

#pragma once

#include <functional>
#include <optional>

#include "platform/mipns/error.h"

namespace test {

// The type of the SDK error that the call throws.
inline std::optional<mipns::ErrorType> ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const mipns::Error& error) {
    return error.GetErrorType();
  }
  return std::nullopt;
}

}  // namespace test

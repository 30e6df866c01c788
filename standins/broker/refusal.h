#pragma once

#include "platform/mipns/error.h"

namespace standin::broker {

// Ends a request that the client should not have made.
[[noreturn]] inline void Refuse(const char* message) {
  throw mipns::Error(message, "BadInputError", mipns::ErrorType::kBadInput);
}

}  // namespace standin::broker

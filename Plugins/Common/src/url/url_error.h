#pragma once

#include <cstdint>

namespace veltr {

enum class UrlError : int32_t {
  kNone = 0,
  kBadIPv6Literal = -1,
  kBadParameter = -2,
  kBufferTooSmall = -3,
  kMalformed = -5,
  kOutOfMemory = -7,
};

}  // namespace veltr

#pragma once

#include <cstdint>

namespace veltr::VELTRUtils {

// How much of a large stream goes to the broker in one request.
constexpr int64_t GetChunkSize(int64_t totalSize) {
  constexpr int64_t kMiB = 1 << 20;
  return totalSize <= 500 * kMiB ? 20 * kMiB : 30 * kMiB;
}

}  // namespace veltr::VELTRUtils

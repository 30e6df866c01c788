// Broker frames written out word by word, without the code that is under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

using Words = std::vector<uint64_t>;

inline constexpr uint64_t kKrom = 0x4D4F524B;
inline constexpr uint64_t kMork = 0x4B524F4D;
inline constexpr uint64_t kBang = 0x474E4142;
inline constexpr uint64_t kStringType = 0x40000017;
inline constexpr uint64_t kBlobType = 0x4000001A;

inline std::string BytesOf(const Words& words) {
  std::string bytes;
  for (const uint64_t word : words) {
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(word >> shift);
  }
  return bytes;
}

inline std::string Frame(uint64_t id, const Words& types, const Words& payloads) {
  return BytesOf({kKrom, id, types.size(), 6 + types.size() + payloads.size()}) + BytesOf(types) +
         BytesOf({kMork}) + BytesOf(payloads) + BytesOf({kBang});
}

}  // namespace test

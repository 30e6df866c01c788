#include "standins/host/documents/flate.h"

#include <cstdint>

namespace standin {
namespace {

constexpr std::string_view kHeader = "\x78\x01";
constexpr size_t kMaxBlockSize = 0xFFFF;
constexpr size_t kBlockHeaderSize = 5;

// Whether it is the last, its size, and the complement of that.
std::string BlockHeader(bool last, size_t size) {
  return {static_cast<char>(last), static_cast<char>(size), static_cast<char>(size >> 8),
          static_cast<char>(~size), static_cast<char>(~size >> 8)};
}

std::string Adler32(std::string_view bytes) {
  constexpr uint32_t kModulus = 65521;
  uint32_t low = 1;
  uint32_t high = 0;
  for (const char byte : bytes) {
    low = (low + static_cast<unsigned char>(byte)) % kModulus;
    high = (high + low) % kModulus;
  }
  return {static_cast<char>(high >> 8), static_cast<char>(high), static_cast<char>(low >> 8),
          static_cast<char>(low)};
}

}  // namespace

std::string DeflateStored(std::string_view plain) {
  std::string deflated(kHeader);
  std::string_view rest = plain;
  do {
    const std::string_view block = rest.substr(0, kMaxBlockSize);
    rest.remove_prefix(block.size());
    deflated.append(BlockHeader(rest.empty(), block.size())).append(block);
  } while (!rest.empty());
  return deflated + Adler32(plain);
}

std::optional<std::string> InflateStored(std::string_view deflated) {
  if (!deflated.starts_with(kHeader)) return std::nullopt;
  deflated.remove_prefix(kHeader.size());

  std::string plain;
  for (bool last = false; !last;) {
    if (deflated.size() < kBlockHeaderSize) return std::nullopt;
    last = deflated[0] != 0;
    const size_t size = static_cast<uint8_t>(deflated[1]) | static_cast<uint8_t>(deflated[2]) << 8;
    if (!deflated.starts_with(BlockHeader(last, size)) ||
        deflated.size() < kBlockHeaderSize + size) {
      return std::nullopt;
    }
    plain.append(deflated.substr(kBlockHeaderSize, size));
    deflated.remove_prefix(kBlockHeaderSize + size);
  }
  if (!deflated.starts_with(Adler32(plain))) return std::nullopt;
  return plain;
}

}  // namespace standin

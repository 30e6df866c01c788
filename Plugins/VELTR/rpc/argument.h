// The tagged values that frames carry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltr {

enum RpcTag : uint32_t {
  RPC_ARG_NONE = 0,
  // Equal in form; each request says which it uses.
  RPC_ARG_INT32_1 = 1,
  RPC_ARG_INT32_2 = 2,
  RPC_ARG_INT32_3 = 3,
  RPC_ARG_INT32_4 = 4,
  RPC_ARG_UINT8 = 5,
  RPC_ARG_UINT16 = 6,
  RPC_ARG_INT64 = 7,
  RPC_ARG_NULL_STRING = 8,
  RPC_ARG_NULL_WSTRING = 9,
  RPC_ARG_NULL_BLOB = 10,
  RPC_ARG_CSTRING = 22,  // ends at its first zero
  RPC_ARG_STRING = 23,
  RPC_ARG_WCSTRING = 24,  // ends at its first zero
  RPC_ARG_WSTRING = 25,
  RPC_ARG_BLOB = 26,
};

constexpr bool IsScalarTag(uint32_t tag) {
  return tag >= RPC_ARG_INT32_1 && tag <= RPC_ARG_NULL_BLOB;
}
constexpr bool IsBytesTag(uint32_t tag) {
  return tag == RPC_ARG_CSTRING || tag == RPC_ARG_STRING || tag == RPC_ARG_BLOB;
}
constexpr bool IsWideTag(uint32_t tag) { return tag == RPC_ARG_WCSTRING || tag == RPC_ARG_WSTRING; }

inline constexpr uint64_t kRpcNullScalar = UINT32_MAX;

// The bits of `word` that a scalar tag keeps; kRpcNullScalar for the null forms.
uint64_t NarrowScalar(uint32_t tag, uint64_t word);

struct RpcBlob {
  size_t length = 0;
  const void* pointer = nullptr;
};

struct RpcArgument {
  explicit RpcArgument(RpcTag tag = RPC_ARG_NONE) : tag(tag) {}
  // With one of the four 32-bit tags.
  RpcArgument(uint32_t value, RpcTag tag) : scalar(value), tag(tag) {}
  explicit RpcArgument(uint8_t value) : scalar(value), tag(RPC_ARG_UINT8) {}
  explicit RpcArgument(uint16_t value) : scalar(value), tag(RPC_ARG_UINT16) {}
  explicit RpcArgument(uint64_t value) : scalar(value), tag(RPC_ARG_INT64) {}
  // A null pointer gives the null form.
  explicit RpcArgument(const char* text);
  explicit RpcArgument(const char16_t* text);
  explicit RpcArgument(RpcBlob blob);
  // The source is left empty.
  explicit RpcArgument(std::string&& content);
  explicit RpcArgument(std::u16string&& content);

  // Empties both strings, and keeps their memory for the next value.
  void Clear();

  // Each replaces the low half of `scalar`, the narrow ones with zeros above the value.
  void SetScalar32(uint32_t value);
  void SetScalar16(uint16_t value) { SetScalar32(value); }
  void SetScalar8(uint8_t value) { SetScalar32(value); }
  // Leaves the tag alone, unless a null pointer calls for the null form.
  void SetWide(const char16_t* text);

  // They require RPC_ARG_INT32_4 and RPC_ARG_INT64, and otherwise throw that tag as an int.
  uint32_t GetInt32() const;
  uint64_t GetInt64() const;

  uint64_t scalar = 0;
  std::string bytes;
  std::u16string wide;
  RpcTag tag;

 private:
  void BecomeNull(RpcTag nullTag);
  uint64_t ScalarOfTag(RpcTag expected) const;
};

}  // namespace veltr

// The values of one request or reply, and the shape that both ends expect of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "rpc/argument.h"
#include "rpc/frame.h"
#include "rpc/parser.h"

namespace veltr {

template <typename Type>
concept RpcNumber = std::is_integral_v<Type> || std::is_enum_v<Type>;

// A number, or a view of bytes or of UTF-16 units; its field says which.
struct RpcValue {
  constexpr RpcValue() = default;
  template <RpcNumber Number>
  constexpr RpcValue(Number value) : number(static_cast<uint64_t>(value)) {}
  constexpr RpcValue(std::string_view value) : bytes(value) {}
  RpcValue(const std::string& value) : bytes(value) {}
  constexpr RpcValue(std::u16string_view value) : wide(value) {}

  uint64_t number = 0;
  std::string_view bytes;
  std::u16string_view wide;
};

struct RpcField {
  RpcTag tag = RPC_ARG_NONE;
  uint32_t fallback = 0;  // of a number in a reply: what a failed call answers
};

inline constexpr size_t kMaxRpcFields = 7;

struct RpcShape {
  constexpr RpcShape(std::initializer_list<RpcField> list) {
    for (const RpcField& field : list) fields[count++] = field;
  }

  std::array<RpcField, kMaxRpcFields> fields{};
  size_t count = 0;
};

struct RpcRecord {
  // Each field's fallback, and empty bytes.
  static RpcRecord Defaults(const RpcShape& shape);

  uint32_t Number(size_t index) const { return static_cast<uint32_t>(values[index].number); }
  bool Flag(size_t index) const { return values[index].number != 0; }
  std::string_view Bytes(size_t index) const { return values[index].bytes; }
  std::string Text(size_t index) const { return std::string(Bytes(index)); }

  std::array<RpcValue, kMaxRpcFields> values;
};

// False when the values are not as many as the fields, or too long for a frame.
bool WriteRecord(RpcFrame& frame, int32_t methodId, const RpcShape& shape,
                 std::span<const RpcValue> values);

// False unless `source` has that tag, or is the null form of a byte string or blob. A record holds
// the four 32-bit tags, 64-bit values, byte strings, wide strings and blobs, and no other tag. The
// destination views the source.
bool RpcConvertArgument(RpcTag tag, const RpcArgument& source, RpcValue& destination);

enum class RpcMatch { kMatches, kWrongCount, kWrongTag };

// Only on a match does `record` change. It then views the message.
RpcMatch ReadRecord(const RpcMessage& message, const RpcShape& shape, RpcRecord& record);

}  // namespace veltr

/*
 * Moves values between records and the messages of the pipe, with an RpcShape as the guide in both
 * directions. WriteRecord fills a frame field by field, and ReadRecord checks a message against
 * the shape and converts it through RpcConvertArgument.
 */
#include "rpc/record.h"

namespace veltr {

RpcRecord RpcRecord::Defaults(const RpcShape& shape) {
  RpcRecord record;
  // For a text or blob field this sets only the unused number; its views stay empty.
  for (size_t i = 0; i < shape.count; ++i) record.values[i] = shape.fields[i].fallback;
  return record;
}

bool WriteRecord(RpcFrame& frame, int32_t methodId, const RpcShape& shape,
                 std::span<const RpcValue> values) {
  if (values.size() != shape.count) return false;
  frame.Begin(methodId, shape.count);
  for (size_t i = 0; i < shape.count; ++i) {
    const RpcTag tag = shape.fields[i].tag;
    // The field's tag decides, not the value: each Add is offered its own member, and the record
    // fails when all three decline. The frame is then left half filled, without Finish.
    if (!frame.AddScalar(tag, values[i].number) && !frame.AddBytes(tag, values[i].bytes) &&
        !frame.AddWide(tag, values[i].wide)) {
      return false;
    }
  }
  return frame.Finish();
}

bool RpcConvertArgument(RpcTag tag, const RpcArgument& source, RpcValue& destination) {
  const bool isNullForm = (tag == RPC_ARG_STRING && source.tag == RPC_ARG_NULL_STRING) ||
                          (tag == RPC_ARG_BLOB && source.tag == RPC_ARG_NULL_BLOB);
  if (source.tag != tag && !isNullForm) return false;
  switch (tag) {
    // Only the low 32 bits are kept: 0x100000005 becomes 5.
    case RPC_ARG_INT32_1:
    case RPC_ARG_INT32_2:
    case RPC_ARG_INT32_3:
    case RPC_ARG_INT32_4: destination = static_cast<uint32_t>(source.scalar); return true;
    case RPC_ARG_INT64: destination = source.scalar; return true;
    case RPC_ARG_STRING:
    case RPC_ARG_BLOB: destination = std::string_view(source.bytes); return true;
    case RPC_ARG_WSTRING: destination = std::u16string_view(source.wide); return true;
    default: return false;
  }
}

RpcMatch ReadRecord(const RpcMessage& message, const RpcShape& shape, RpcRecord& record) {
  if (message.count != shape.count) return RpcMatch::kWrongCount;
  // Filled aside, so that a wrong tag in a later field cannot leave the caller's record half
  // changed.
  RpcRecord read;
  for (size_t i = 0; i < shape.count; ++i) {
    if (!RpcConvertArgument(shape.fields[i].tag, message.values[i], read.values[i])) {
      return RpcMatch::kWrongTag;
    }
  }
  record = read;
  return RpcMatch::kMatches;
}

}  // namespace veltr

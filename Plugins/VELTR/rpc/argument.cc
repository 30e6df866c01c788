#include "rpc/argument.h"

namespace veltr {

uint64_t NarrowScalar(uint32_t tag, uint64_t word) {
  switch (tag) {
    case RPC_ARG_UINT8: return static_cast<uint8_t>(word);
    case RPC_ARG_UINT16: return static_cast<uint16_t>(word);
    case RPC_ARG_INT64: return word;
    case RPC_ARG_NULL_STRING:
    case RPC_ARG_NULL_WSTRING:
    case RPC_ARG_NULL_BLOB: return kRpcNullScalar;
    default: return static_cast<uint32_t>(word);
  }
}

RpcArgument::RpcArgument(const char* text) : tag(RPC_ARG_CSTRING) {
  if (text) {
    bytes = text;
  } else {
    BecomeNull(RPC_ARG_NULL_STRING);
  }
}

RpcArgument::RpcArgument(const char16_t* text) : tag(RPC_ARG_WCSTRING) { SetWide(text); }

RpcArgument::RpcArgument(RpcBlob blob) : tag(RPC_ARG_BLOB) {
  if (blob.pointer) {
    bytes.assign(static_cast<const char*>(blob.pointer), blob.length);
  } else {
    BecomeNull(RPC_ARG_NULL_BLOB);
  }
}

RpcArgument::RpcArgument(std::string&& content) : tag(RPC_ARG_STRING) { bytes.swap(content); }

RpcArgument::RpcArgument(std::u16string&& content) : tag(RPC_ARG_WSTRING) { wide.swap(content); }

void RpcArgument::Clear() {
  bytes.clear();
  wide.clear();
}

void RpcArgument::SetScalar32(uint32_t value) { scalar = (scalar & ~uint64_t{UINT32_MAX}) | value; }

void RpcArgument::SetWide(const char16_t* text) {
  if (text) {
    wide = text;
  } else {
    BecomeNull(RPC_ARG_NULL_WSTRING);
  }
}

uint32_t RpcArgument::GetInt32() const {
  return static_cast<uint32_t>(ScalarOfTag(RPC_ARG_INT32_4));
}

uint64_t RpcArgument::GetInt64() const { return ScalarOfTag(RPC_ARG_INT64); }

void RpcArgument::BecomeNull(RpcTag nullTag) {
  scalar = kRpcNullScalar;
  tag = nullTag;
}

uint64_t RpcArgument::ScalarOfTag(RpcTag expected) const {
  if (tag != expected) throw static_cast<int>(expected);
  return scalar;
}

}  // namespace veltr

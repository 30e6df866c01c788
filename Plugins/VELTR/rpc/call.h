// The one routine that makes a broker call. Outside this folder, use the wrappers of
// protection_calls.h and label_calls.h.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>

#include "rpc/record.h"
#include "rpc/requests.h"

namespace veltr {

enum RpcResult : int32_t {
  RPC_OK = 0,
  RPC_ERR_SERIALIZE = -3,
  RPC_ERR_WRITE = -4,
  RPC_ERR_READ = -5,
  RPC_ERR_MALFORMED = -7,
  RPC_ERR_TOO_MANY_ARGS = -8,  // reserved: the parser takes such a frame for malformed
  RPC_ERR_UNEXPECTED_ID = -10,
};

// What the plug-in is to sign in for, before it sends a token.
struct BrokerAuthInfo {
  std::string authority;
  std::string resource;
  // Send the token that is held, as it is. A failed call leaves this false and the texts empty.
  bool skipSignIn = false;
};

// The broker has given no answer, and no reason.
struct BrokerFailure : std::runtime_error {
  BrokerFailure() : runtime_error("The broker has not answered.") {}
};

// One call, made by the constructor, and its reply; after a failure, the method's defaults. The
// values view the connection's memory, so no other call can be made while this object lives.
class RpcCallContext : public RpcRecord {
 public:
  RpcCallContext(const RpcMethod& method, std::span<const RpcValue> request);

  RpcResult Result() const { return result_; }
  bool Succeeded() const { return result_ == RPC_OK; }

  // For a request whose defaults would pass for an answer. Throws BrokerFailure.
  const RpcCallContext& OrThrow() const;

  BrokerAuthInfo AuthInfo() const { return {Text(0), Text(1), Flag(2)}; }
  // Throws the MIPErrorImpl that starts at that value, unless its message is empty.
  void ThrowReportedError(size_t index) const;

 private:
  std::lock_guard<std::mutex> lock_;
  RpcResult result_;
};

// Calls with values that the compiler has checked against the table.
template <BrokerRequestId M, typename... Values>
RpcCallContext RpcCall(const Values&... values) {
  constexpr const RpcMethod& kMethod = *FindBrokerRequest(static_cast<int32_t>(M));
  static_assert(sizeof...(Values) == kMethod.request.count);
  static_assert([] {
    size_t i = 0;
    return ((IsScalarTag(kMethod.request.fields[i++].tag) == RpcNumber<Values>)&&...);
  }());
  const RpcValue request[] = {RpcValue(values)...};
  return {kMethod, request};
}

// The value of a request that has no input.
inline constexpr uint32_t kRpcPlaceholder = 0;

// Introduces this process. Answers the far side's value, or 0 when the exchange fails; an error
// code of the far side becomes the thread's last error.
uint64_t RpcHello();

// A progress report, which gets no reply.
RpcResult RpcSendStatus(uint64_t status);

}  // namespace veltr

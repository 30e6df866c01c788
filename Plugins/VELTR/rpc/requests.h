// Every request to the broker, and its reply, as both ends of the pipe know them. What the values
// mean can be read from the wrappers in protection_calls.cc and label_calls.cc.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/record.h"

namespace veltr {

// The id of a reply is that of its request plus one.
enum class BrokerRequestId : int32_t {
  kPrepareProtectionEngine = 6,
  kGetProtectionAuthInfoFromPublishingLicense = 8,
  kGetProtectionAuthInfoFromTemplateId = 10,
  kGetProtectionAuthInfoFromUserRights = 12,
  kCreateProtectionHandlerFromPublishingLicense = 14,
  kCreateProtectionHandlerFromTemplateId = 16,
  kCreateProtectionHandlerFromUserRights = 18,
  kCanCheckRights = 20,
  kCheckAccessRight = 22,
  kDecryptDataUsingProtectionHandler = 24,
  kGetPublishingLicense = 26,
  kGetProtectedContentLength = 28,
  kEncryptDataUsingProtectionHandler = 30,
  kDeleteProtectionHandlerDataInPIBroker = 32,
  kPreparePolicyEngine = 34,
  kGetPolicyAuthInfo = 36,
  kSetPolicyAccessToken = 38,
  kGetLabelNameHierarchySize = 40,
  kGetSensitivityLabelNameHierarchyFromLabelMetadata = 42,
  kGetSensitivityLabelsData = 44,
  kGetPolicyChangeAuthInfo = 46,
  kSetPolicyChangeAccessToken = 48,
  kIsAccessTokenEmpty = 50,
  kGetProtectionEngineId = 52,
  kGetPolicyEngineId = 54,
  kGetAccessTokenRequest = 56,
  kSetAccessToken = 58,
  kIsPolicyChanged = 60,
  kIsLabellingRequired = 62,
  kShowDefaultLabel = 64,
  kFetchCustomURL = 66,
  kGetMIPLabelId = 68,
  kApplyLabel = 70,
  kSetUserDefinedRights = 72,
  kRemoveLabel = 74,
  kUpdateLabel = 76,
  kEditUDPLabel = 78,
  kCheckIfLabelHasEncryption = 80,
  kPerformPluginUnloadProcessing = 82,
  kListUserIdsUDP = 84,
  kIsDKEEnabled = 86,
  kDecryptFileChunk = 88,
  kEncryptFileChunk = 90,
  kSetLocale = 92,
};

// Messages of the transport itself.
enum RpcTransportId : int32_t {
  RPC_MSG_STATUS = 1,  // one 64-bit value; 0 means that the far side is still working
  RPC_MSG_HELLO = 3,
  RPC_MSG_HELLO_REPLY = 4,
};

struct RpcMethod {
  template <typename Id>
  constexpr RpcMethod(Id id, const RpcShape& request, const RpcShape& reply)
      : id(static_cast<int32_t>(id)), request(request), reply(reply) {}

  constexpr int32_t ReplyId() const { return id + 1; }

  int32_t id;
  RpcShape request;
  RpcShape reply;
};

namespace rpc_table {

using enum BrokerRequestId;

inline constexpr RpcField kWord{RPC_ARG_INT32_1};
inline constexpr RpcField kInt{RPC_ARG_INT32_2};
inline constexpr RpcField kAddress{RPC_ARG_INT64};
inline constexpr RpcField kText{RPC_ARG_STRING};
inline constexpr RpcField kBlob{RPC_ARG_BLOB};

constexpr RpcField OrOne(RpcField field) { return {field.tag, 1}; }

inline constexpr RpcShape kNoInput = {kWord};                // 0, since a frame needs a value
inline constexpr RpcShape kAck = {kInt};                     // not used
inline constexpr RpcShape kAuthInfo = {kText, kText, kInt};  // authority, resource, no sign-in
inline constexpr RpcShape kError = {kText, kText, kWord};    // message, name, type
inline constexpr RpcShape kNewHandler = {kInt, kText, kText, kWord};  // its id, and a kError
inline constexpr RpcShape kContent = {kText, kInt, kWord};            // bytes, size, ContentStatus
inline constexpr RpcShape kChunk = {kInt, kInt};                      // size, success
inline constexpr RpcShape kActions = {kInt, kText};                   // result, action list

inline constexpr RpcMethod kRequests[] = {
    {kPrepareProtectionEngine, {kText, kText}, kAck},
    {kGetProtectionAuthInfoFromPublishingLicense, {kBlob, kText, kText}, kAuthInfo},
    {kGetProtectionAuthInfoFromTemplateId, {kText, kText, kText}, kAuthInfo},
    {kGetProtectionAuthInfoFromUserRights, {kText, kText}, kAuthInfo},
    {kCreateProtectionHandlerFromPublishingLicense, {kBlob, kText, kText, kText}, kNewHandler},
    {kCreateProtectionHandlerFromTemplateId, {kText, kText, kText, kText}, kNewHandler},
    {kCreateProtectionHandlerFromUserRights, {kText, kText, kText, kText}, kNewHandler},
    {kCanCheckRights, {kInt}, {kInt}},
    {kCheckAccessRight, {kInt, kText}, {kInt}},
    {kDecryptDataUsingProtectionHandler, {kInt, kText, kInt, kInt}, kContent},
    {kGetPublishingLicense, {kInt}, {kBlob, kWord}},
    {kGetProtectedContentLength, {kInt, kInt}, {kInt}},
    {kEncryptDataUsingProtectionHandler, {kInt, kText}, kContent},
    {kDeleteProtectionHandlerDataInPIBroker, {kInt}, kAck},
    {kPreparePolicyEngine, {kText}, kAck},
    {kGetPolicyAuthInfo, {kText, kText}, kAuthInfo},
    {kSetPolicyAccessToken, {kText, kText, kText}, kError},
    {kGetLabelNameHierarchySize, {kText, kText, kInt, kBlob}, {kInt}},
    {kGetSensitivityLabelNameHierarchyFromLabelMetadata, {kText, kText, kInt, kBlob}, {kBlob}},
    {kGetSensitivityLabelsData, {kText, kText}, {kText}},
    {kGetPolicyChangeAuthInfo, kNoInput, {kText, kText}},
    {kSetPolicyChangeAccessToken, {kText}, kError},
    {kIsAccessTokenEmpty, kNoInput, {OrOne(kInt)}},
    {kGetProtectionEngineId, kNoInput, {kText}},
    {kGetPolicyEngineId, kNoInput, {kText}},
    {kGetAccessTokenRequest, kNoInput, {kInt, kText, kText}},
    {kSetAccessToken, {kInt, kText}, {kWord}},
    {kIsPolicyChanged, kNoInput, {kInt}},
    {kIsLabellingRequired, {kText, kText, kText}, {kInt, OrOne(kWord)}},
    {kShowDefaultLabel, {kText, kText, kText}, {kText, OrOne(kWord)}},
    {kFetchCustomURL, {kText, kText}, {kText}},
    {kGetMIPLabelId, {kText, kBlob, kInt, kText, kInt}, {kText}},
    {kApplyLabel, {kText, kText, kText, kText}, kActions},
    {kSetUserDefinedRights, {kText}, kAck},
    {kRemoveLabel, {kText, kBlob, kText, kText, kText, kText}, kActions},
    {kUpdateLabel, {kText, kBlob, kText, kText, kText, kText, kText}, kActions},
    {kEditUDPLabel, {kText, kBlob, kText, kText, kText}, kActions},
    {kCheckIfLabelHasEncryption, {kText, kText, kText}, {kInt}},
    {kPerformPluginUnloadProcessing, {kInt}, kAck},
    {kListUserIdsUDP, {kInt}, {kText}},
    {kIsDKEEnabled, {kInt}, kAck},
    {kDecryptFileChunk, {kInt, kAddress, kInt, kInt, kInt, kInt, kAddress}, kChunk},
    {kEncryptFileChunk, {kInt, kAddress, kInt, kInt, kInt, kAddress}, kChunk},
    {kSetLocale, {kText}, kAck},
};

}  // namespace rpc_table

// The sender's process id; an error code and a value.
inline constexpr RpcMethod kRpcHello = {
    RPC_MSG_HELLO, {{RPC_ARG_INT32_4}}, {{RPC_ARG_INT32_4}, {RPC_ARG_INT64}}};
static_assert(kRpcHello.ReplyId() == RPC_MSG_HELLO_REPLY);

// Null for an id that is no request's.
constexpr const RpcMethod* FindBrokerRequest(int32_t id) {
  for (const RpcMethod& method : rpc_table::kRequests) {
    if (method.id == id) return &method;
  }
  return nullptr;
}

// The broker's number for a protection handler; 0 for none.
using BrokerHandlerId = uint32_t;

enum ContentStatus : uint32_t {
  kContentRefused = 0,  // the framing is wrong
  kContentDone = 1,
  kContentError = UINT32_MAX,  // the SDK has failed
};

// A chunk request does not tell how large its output block is, so both ends go by these: the block
// for a first attempt, and the one for the retry after the broker has named the size that it needs.
inline constexpr size_t kChunkBlockSlack = 4096;
constexpr size_t ChunkBlockSize(size_t length) { return length + length / 10 + kChunkBlockSlack; }
constexpr size_t ChunkRetryBlockSize(uint32_t needed) { return needed + kChunkBlockSlack; }

}  // namespace veltr

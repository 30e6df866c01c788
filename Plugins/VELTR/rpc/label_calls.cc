/*
 * Turns each broker request into a plain function: the arguments go out as one call, and values
 * are picked from the reply by index. The reply holds a lock and views memory that the next call
 * reuses, so it lives no longer than one function, and results leave as copies or parsed values.
 * Argument order and indexes must match the request table. The compile-time check covers only how
 * many values there are and whether each is a number or a text, so two swapped texts still
 * compile.
 */
#include "rpc/label_calls.h"

#include "model/broker_json.h"
#include "rpc/pipe_lists.h"

namespace veltr {
namespace {

using enum BrokerRequestId;

int32_t SignedNumber(const RpcCallContext& reply, size_t index) {
  // The cast brings back the sign: 0xFFFFFFFF becomes -1.
  return static_cast<int32_t>(reply.Number(index));
}

BrokerActions TakeActions(const RpcCallContext& reply) {
  // The result owns its text, so it outlasts the temporary reply that the callers pass in.
  return {SignedNumber(reply, 0), reply.Text(1)};
}

}  // namespace

void RpcCallIsDKEEnabled(bool enabled) { RpcCall<kIsDKEEnabled>(enabled); }

void RpcCallSetLocale(std::string_view locale) { RpcCall<kSetLocale>(locale); }

void RpcCallPerformPluginUnloadProcessing() {
  // A placeholder has to be sent, since a frame without values is refused by RpcFrame::Finish.
  RpcCall<kPerformPluginUnloadProcessing>(kRpcPlaceholder);
}

void RpcCallPreparePolicyEngine(std::string_view user) { RpcCall<kPreparePolicyEngine>(user); }

BrokerAuthInfo RpcCallGetPolicyAuthInfo(std::string_view user, std::string_view engineId) {
  return RpcCall<kGetPolicyAuthInfo>(user, engineId).AuthInfo();
}

void RpcCallSetPolicyAccessToken(std::string_view user, std::string_view engineId,
                                 std::string_view token) {
  RpcCall<kSetPolicyAccessToken>(user, engineId, token).ThrowReportedError(0);
}

std::string RpcCallGetPolicyEngineId() {
  return RpcCall<kGetPolicyEngineId>(kRpcPlaceholder).Text(0);
}

bool RpcCallIsPolicyChanged() { return RpcCall<kIsPolicyChanged>(kRpcPlaceholder).Flag(0); }

BrokerAuthInfo RpcCallGetPolicyChangeAuthInfo() {
  const auto reply = RpcCall<kGetPolicyChangeAuthInfo>(kRpcPlaceholder);
  // This reply is read for two texts only, so skipSignIn keeps its default, false.
  return {reply.Text(0), reply.Text(1)};
}

void RpcCallSetPolicyChangeAccessToken(std::string_view token) {
  RpcCall<kSetPolicyChangeAccessToken>(token).ThrowReportedError(0);
}

BrokerTokenRequest RpcCallGetAccessTokenRequest() {
  // The reply is named so that all three values come from one exchange. A second RpcCall in this
  // scope would wait for the lock that this one holds.
  const auto reply = RpcCall<kGetAccessTokenRequest>(kRpcPlaceholder);
  return {reply.Flag(0), reply.Text(1), reply.Text(2)};
}

void RpcCallSetAccessToken(bool forPolicy, std::string_view token) {
  RpcCall<kSetAccessToken>(forPolicy, token);
}

std::vector<LabelInfo> RpcCallGetSensitivityLabelsData(std::string_view user,
                                                       std::string_view engineId) {
  // The temporary reply lives until the whole expression ends, so the parser reads the bytes while
  // they are still valid. There is no OrThrow: after a failed call it is the parser that throws,
  // on the default value.
  return ParseLabelListJson(RpcCall<kGetSensitivityLabelsData>(user, engineId).Bytes(0));
}

int32_t RpcCallIsLabellingRequired(std::string_view contentFormat, std::string_view user,
                                   std::string_view engineId, uint16_t& required) {
  const auto reply = RpcCall<kIsLabellingRequired>(contentFormat, user, engineId);
  // Only a real answer may overwrite the caller's value. The number returned below needs no such
  // test, because after a failure it is the request's default.
  if (reply.Succeeded()) required = reply.Flag(0);
  return SignedNumber(reply, 1);
}

int32_t RpcCallShowDefaultLabel(std::string_view contentFormat, std::string_view user,
                                std::string_view engineId, std::string& labelId) {
  const auto reply = RpcCall<kShowDefaultLabel>(contentFormat, user, engineId);
  // Unlike `required` above, this is assigned after a failure too, and then takes the request's
  // default. The assignment copies the bytes, which are gone once the reply is.
  labelId = reply.Bytes(0);
  return SignedNumber(reply, 1);
}

std::string RpcCallFetchCustomURL(std::string_view user, std::string_view engineId) {
  return RpcCall<kFetchCustomURL>(user, engineId).Text(0);
}

int32_t RpcCallCheckIfLabelHasEncryption(std::string_view user, std::string_view labelId,
                                         std::string_view engineId) {
  return SignedNumber(RpcCall<kCheckIfLabelHasEncryption>(user, labelId, engineId), 0);
}

std::string RpcCallGetMIPLabelId(std::string_view user,
                                 const std::vector<mipns::MetadataEntry>& metadata,
                                 BrokerHandlerId handler, std::string_view engineId,
                                 bool reportProtected) {
  // OrThrow has to come before Text, or a failed call would look like a document without a label.
  // It returns the same temporary reply, which lasts until the text has been taken.
  return RpcCall<kGetMIPLabelId>(user, WriteKeyValueList(metadata), handler, engineId,
                                 reportProtected)
      .OrThrow()
      .Text(0);
}

uint32_t RpcCallGetLabelNameHierarchySize(std::string_view user, std::string_view engineId,
                                          BrokerHandlerId handler,
                                          const std::vector<mipns::MetadataEntry>& metadata) {
  // Here the handler comes before the metadata, the other way round from kGetMIPLabelId. Without
  // OrThrow, a failed call gives the default number.
  return RpcCall<kGetLabelNameHierarchySize>(user, engineId, handler, WriteKeyValueList(metadata))
      .Number(0);
}

LabelNameChain RpcCallGetSensitivityLabelNameHierarchyFromLabelMetadata(
    std::string_view user, std::string_view engineId, BrokerHandlerId handler,
    const std::vector<mipns::MetadataEntry>& metadata) {
  // The list is parsed inside the expression that owns the reply, and only after OrThrow has ruled
  // out a failed call.
  return ParseStringList(RpcCall<kGetSensitivityLabelNameHierarchyFromLabelMetadata>(
                             user, engineId, handler, WriteKeyValueList(metadata))
                             .OrThrow()
                             .Bytes(0));
}

void RpcCallSetUserDefinedRights(std::string_view json) { RpcCall<kSetUserDefinedRights>(json); }

BrokerActions RpcCallApplyLabel(std::string_view user, std::string_view labelId,
                                std::string_view engineId, std::string_view contentId) {
  return TakeActions(RpcCall<kApplyLabel>(user, labelId, engineId, contentId));
}

BrokerActions RpcCallEditUDPLabel(std::string_view user,
                                  const std::vector<mipns::MetadataEntry>& metadata,
                                  std::string_view labelId, std::string_view engineId,
                                  std::string_view contentId) {
  return TakeActions(
      RpcCall<kEditUDPLabel>(user, WriteKeyValueList(metadata), labelId, engineId, contentId));
}

BrokerActions RpcCallUpdateLabel(std::string_view user,
                                 const std::vector<mipns::MetadataEntry>& metadata,
                                 std::string_view newLabelId, std::string_view handlerText,
                                 std::string_view engineId, std::string_view justification,
                                 std::string_view contentId) {
  // The handler travels as text here and in kRemoveLabel, not as the number that the label id and
  // name requests take.
  return TakeActions(RpcCall<kUpdateLabel>(user, WriteKeyValueList(metadata), newLabelId,
                                           handlerText, engineId, justification, contentId));
}

BrokerActions RpcCallRemoveLabel(std::string_view user,
                                 const std::vector<mipns::MetadataEntry>& metadata,
                                 std::string_view handlerText, std::string_view engineId,
                                 std::string_view justification, std::string_view contentId) {
  return TakeActions(RpcCall<kRemoveLabel>(user, WriteKeyValueList(metadata), handlerText, engineId,
                                           justification, contentId));
}

}  // namespace veltr

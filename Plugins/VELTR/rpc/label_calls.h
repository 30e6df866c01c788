// The broker's requests on the label side, and those about the broker as a whole. Each blocks until
// the reply has come. When the call itself fails it answers 0, false or nothing, unless it says
// otherwise. [main thread]
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/label_info.h"
#include "platform/mipns/metadata_entry.h"
#include "rpc/call.h"

namespace veltr {

void RpcCallIsDKEEnabled(bool enabled);
void RpcCallSetLocale(std::string_view locale);
void RpcCallPerformPluginUnloadProcessing();

void RpcCallPreparePolicyEngine(std::string_view user);
BrokerAuthInfo RpcCallGetPolicyAuthInfo(std::string_view user, std::string_view engineId);
// Throws the error that the broker reports, as a mipns::Error.
void RpcCallSetPolicyAccessToken(std::string_view user, std::string_view engineId,
                                 std::string_view token);
std::string RpcCallGetPolicyEngineId();

bool RpcCallIsPolicyChanged();
BrokerAuthInfo RpcCallGetPolicyChangeAuthInfo();
// Throws the error that the broker reports, as a mipns::Error.
void RpcCallSetPolicyChangeAccessToken(std::string_view token);

// The texts are empty when the broker wants no token.
struct BrokerTokenRequest {
  bool forPolicy = false;
  std::string authority;
  std::string resource;
};

BrokerTokenRequest RpcCallGetAccessTokenRequest();
void RpcCallSetAccessToken(bool forPolicy, std::string_view token);

// Throws a std::exception when the call fails, or the list is malformed.
std::vector<LabelInfo> RpcCallGetSensitivityLabelsData(std::string_view user,
                                                       std::string_view engineId);
// These two answer 1 when the call fails; `required` then stays as it was.
int32_t RpcCallIsLabellingRequired(std::string_view contentFormat, std::string_view user,
                                   std::string_view engineId, uint16_t& required);
int32_t RpcCallShowDefaultLabel(std::string_view contentFormat, std::string_view user,
                                std::string_view engineId, std::string& labelId);
std::string RpcCallFetchCustomURL(std::string_view user, std::string_view engineId);
// A LabelProtection.
int32_t RpcCallCheckIfLabelHasEncryption(std::string_view user, std::string_view labelId,
                                         std::string_view engineId);

// In these three, `handler` is that of the document's protection, or 0. An empty id or chain means
// that there is no label, so a failed call for either throws BrokerFailure.
std::string RpcCallGetMIPLabelId(std::string_view user,
                                 const std::vector<mipns::MetadataEntry>& metadata,
                                 BrokerHandlerId handler, std::string_view engineId,
                                 bool reportProtected);
uint32_t RpcCallGetLabelNameHierarchySize(std::string_view user, std::string_view engineId,
                                          BrokerHandlerId handler,
                                          const std::vector<mipns::MetadataEntry>& metadata);
LabelNameChain RpcCallGetSensitivityLabelNameHierarchyFromLabelMetadata(
    std::string_view user, std::string_view engineId, BrokerHandlerId handler,
    const std::vector<mipns::MetadataEntry>& metadata);

// The text of BuildUserRightsJson; an empty one clears the rights.
void RpcCallSetUserDefinedRights(std::string_view json);

// A failed call gives the result 0 with an empty text, which is no valid list.
struct BrokerActions {
  int32_t result = 0;  // an ActionLoopResult
  std::string actionList;
};

// `handlerText` is the decimal id of the document's handler, or empty.
BrokerActions RpcCallApplyLabel(std::string_view user, std::string_view labelId,
                                std::string_view engineId, std::string_view contentId);
BrokerActions RpcCallEditUDPLabel(std::string_view user,
                                  const std::vector<mipns::MetadataEntry>& metadata,
                                  std::string_view labelId, std::string_view engineId,
                                  std::string_view contentId);
BrokerActions RpcCallUpdateLabel(std::string_view user,
                                 const std::vector<mipns::MetadataEntry>& metadata,
                                 std::string_view newLabelId, std::string_view handlerText,
                                 std::string_view engineId, std::string_view justification,
                                 std::string_view contentId);
BrokerActions RpcCallRemoveLabel(std::string_view user,
                                 const std::vector<mipns::MetadataEntry>& metadata,
                                 std::string_view handlerText, std::string_view engineId,
                                 std::string_view justification, std::string_view contentId);

}  // namespace veltr

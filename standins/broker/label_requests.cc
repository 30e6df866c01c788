// The policy engine and its tokens, questions about labels, and label changes.
#include <charconv>
#include <utility>

#include "model/action_passes.h"
#include "model/broker_json.h"
#include "model/label_queries.h"
#include "rpc/pipe_lists.h"
#include "standins/broker/routes.h"

namespace standin::broker {
namespace {

using enum veltr::BrokerRequestId;

constexpr veltr::BrokerHandlerId kNoHandler = 0;

Account AccountAt(const Exchange& call, size_t user, size_t engineId) {
  return {call.Text(user), call.Text(engineId)};
}

// Without an engine this request fails, and the plug-in is asked for a token on behalf of the next.
const mipns::PolicyEngine& EngineFor(Session& session, const Account& account) {
  if (const mipns::PolicyEngine* const engine = session.engines->PolicyEngine()) return *engine;
  session.tokenWish = account;
  Refuse("Nobody is signed in.");
}

void SetDoubleKeyEncryption(Session& session, Exchange& call) {
  session.engines->doubleKeyEncryption = call.Flag(0);
  call.ReplyDefaults();
}

void SetLocale(Session& session, Exchange& call) {
  session.engines->locale = call.Bytes(0);
  call.ReplyDefaults();
}

void Unload(Session& session, Exchange& call) {
  session.handlers.clear();
  session.tokenWish.reset();
  session.engines = std::make_unique<Engines>();
  veltr::GetAdhocRightsStore().Clear();
  call.ReplyDefaults();
}

void PreparePolicyEngine(Session& session, Exchange& call) {
  session.engines->LoadPolicyProfile();
  call.ReplyDefaults();
}

void GetAuthInfo(Session& session, Exchange& call) {
  if (session.engines->PolicyEngine()) return call.ReplyAuthInfo(std::nullopt);
  call.ReplyAuthInfo(session.engines->PolicyChallenge(AccountAt(call, 0, 1)));
}

void SetToken(Session& session, Exchange& call) {
  session.tokenWish.reset();
  const Account account = AccountAt(call, 0, 1);
  try {
    if (!session.engines->PolicyEngine()) session.engines->AddPolicyEngine(account, call.Text(2));
  } catch (const mipns::Error& error) {
    // The policy is fetched as soon as the service is back.
    if (error.GetErrorType() == mipns::ErrorType::kNetwork) session.tokenWish = account;
    throw;
  }
  call.ReplyDefaults();
}

void FailWithError(Exchange& call, const mipns::Error& error) {
  call.Reply({error.GetErrorMessage(), error.GetErrorName(), error.GetErrorType()});
}

void GetPolicyEngineId(Session& session, Exchange& call) {
  const mipns::PolicyEngine* const engine = session.engines->PolicyEngine();
  call.Reply({engine ? std::string_view(engine->GetSettings().engineId) : kNoText});
}

// Only the policy side ever wishes: each request for a protection handler brings its own token.
void GetTokenWish(Session& session, Exchange& call) {
  if (!session.tokenWish) return call.ReplyDefaults();
  const mipns::OAuth2Challenge challenge = session.engines->PolicyChallenge(*session.tokenWish);
  call.Reply({true, AuthorizeUrlOf(challenge), challenge.resource});
}

void GrantTokenWish(Session& session, Exchange& call) {
  if (const bool forPolicy = call.Flag(0); forPolicy && session.tokenWish) {
    const Account account = *std::exchange(session.tokenWish, std::nullopt);
    session.engines->AddPolicyEngine(account, call.Text(1));
  }
  call.ReplyDefaults();
}

Account PresentAccount(const Session& session) {
  const mipns::PolicyEngine* const engine = session.engines->PolicyEngine();
  if (!engine) Refuse("There is no policy to renew.");
  return {engine->GetSettings().identity.email, engine->GetSettings().engineId};
}

void IsPolicyChanged(Session& session, Exchange& call) {
  call.Reply({session.engines->IsPolicyChanged()});
}

void GetRenewalAuthInfo(Session& session, Exchange& call) {
  const mipns::OAuth2Challenge challenge =
      session.engines->PolicyChallenge(PresentAccount(session));
  call.Reply({AuthorizeUrlOf(challenge), challenge.resource});
}

void RenewPolicy(Session& session, Exchange& call) {
  const Account account = PresentAccount(session);
  // Beforehand, so that a change in the meantime is not lost.
  session.engines->SetPolicyChanged(false);
  try {
    session.engines->AddPolicyEngine(account, call.Text(0));
  } catch (const mipns::Error& error) {
    // Worth another try, unless that would pester a user who has declined to sign in.
    session.engines->SetPolicyChanged(error.GetErrorType() != mipns::ErrorType::kAuthentication);
    throw;
  }
  call.ReplyDefaults();
}

void ListLabels(Session& session, Exchange& call) {
  const mipns::PolicyEngine& engine = EngineFor(session, AccountAt(call, 0, 1));
  call.Reply({veltr::BuildLabelListJson(veltr::ListLabelInfos(engine))});
}

void IsLabellingRequired(Session& session, Exchange& call) {
  call.Reply({EngineFor(session, AccountAt(call, 1, 2)).IsLabellingRequired(call.Text(0)), 0});
}

void GetDefaultLabel(Session& session, Exchange& call) {
  call.Reply(
      {veltr::GetDefaultLabelId(EngineFor(session, AccountAt(call, 1, 2)), call.Text(0)), 0});
}

void GetCustomUrl(Session& session, Exchange& call) {
  call.Reply({EngineFor(session, AccountAt(call, 0, 1)).GetMoreInformationUrl()});
}

veltr::LabelProtectionProbe ProbeOf(const mipns::PolicyEngine& engine) {
  return [&engine](const std::string& id) { return veltr::ProbeLabelProtection(engine, id); };
}

void ProbeLabel(Session& session, Exchange& call) {
  call.Reply({ProbeOf(EngineFor(session, AccountAt(call, 0, 2)))(call.Text(1))});
}

veltr::LabelEvidence Evidence(Session& session, std::string_view metadata,
                              veltr::BrokerHandlerId handler) {
  return {
      veltr::ParseKeyValueList(metadata),
      handler == kNoHandler ? nullptr : session.Find(handler).handler->GetProtectionDescriptor()};
}

void GetLabelId(Session& session, Exchange& call) {
  const mipns::PolicyEngine& engine = EngineFor(session, AccountAt(call, 0, 3));
  call.Reply({veltr::FindLabelId(*engine.CreatePolicyHandler(true, true),
                                 Evidence(session, call.Bytes(1), call.Number(2)), call.Flag(4),
                                 ProbeOf(engine))
                  .value_or("")});
}

veltr::PipeStringList LabelNames(Session& session, const Exchange& call) {
  const mipns::PolicyEngine& engine = EngineFor(session, AccountAt(call, 0, 1));
  return veltr::WriteStringList(
      veltr::FindLabelNameChain(*engine.CreatePolicyHandler(true, true),
                                Evidence(session, call.Bytes(3), call.Number(2)), ProbeOf(engine)));
}

void GetLabelNamesSize(Session& session, Exchange& call) {
  call.Reply({LabelNames(session, call).size()});
}

void GetLabelNames(Session& session, Exchange& call) { call.Reply({LabelNames(session, call)}); }

void SetUserDefinedRights(Session& /*session*/, Exchange& call) {
  veltr::GetAdhocRightsStore() = veltr::ParseAdhocRightsJson(call.Bytes(0));
  call.ReplyDefaults();
}

// The earlier rights must not stand in for those that could not be read.
void ForgetUserDefinedRights(Exchange& call, const mipns::Error& /*error*/) {
  veltr::GetAdhocRightsStore().Clear();
  call.ReplyDefaults();
}

struct LabelChange {
  Account account;
  std::string_view contentId;
  std::optional<std::string> labelId;  // nothing to take the label off
  std::string_view metadata = {};
  std::string_view handlerText = {};
  std::string_view justification = {};
};

// The template of the document's present protection.
std::string TemplateOf(Session& session, std::string_view handlerText) {
  if (handlerText.empty()) return {};
  veltr::BrokerHandlerId id = kNoHandler;
  const char* const end = handlerText.data() + handlerText.size();
  const std::from_chars_result parsed = std::from_chars(handlerText.data(), end, id);
  if (parsed.ec != std::errc() || parsed.ptr != end) Refuse("The handler's id is no number.");
  if (id == kNoHandler) return {};
  return session.Find(id).handler->GetProtectionDescriptor()->GetTemplateId();
}

// Lists the actions of all passes, as if each had been carried out.
void Change(Session& session, Exchange& call, const LabelChange& change) {
  const mipns::PolicyEngine& engine = EngineFor(session, change.account);
  const auto label = change.labelId ? engine.GetLabelById(*change.labelId) : nullptr;
  if (change.labelId && !label) Refuse("The label is not in the policy.");

  veltr::ExecutionStateOptions options = veltr::MakeLabelChangeOptions(
      label, std::string(change.contentId), veltr::ParseKeyValueList(change.metadata),
      TemplateOf(session, change.handlerText));
  veltr::ActionListWriter list;
  const int32_t result = veltr::RunActionPasses(engine, options, std::string(change.justification),
                                                [&](const veltr::ActionData& record) {
                                                  list.Add(record);
                                                  return veltr::kActionLoopSucceeded;
                                                });
  call.Reply({result, result == veltr::kActionLoopSucceeded ? list.ToJson() : ""});
}

void ApplyLabel(Session& session, Exchange& call) {
  Change(session, call,
         {.account = AccountAt(call, 0, 2), .contentId = call.Bytes(3), .labelId = call.Text(1)});
}

void EditUserDefinedLabel(Session& session, Exchange& call) {
  Change(session, call,
         {.account = AccountAt(call, 0, 3),
          .contentId = call.Bytes(4),
          .labelId = call.Text(2),
          .metadata = call.Bytes(1)});
}

void UpdateLabel(Session& session, Exchange& call) {
  Change(session, call,
         {.account = AccountAt(call, 0, 4),
          .contentId = call.Bytes(6),
          .labelId = call.Text(2),
          .metadata = call.Bytes(1),
          .handlerText = call.Bytes(3),
          .justification = call.Bytes(5)});
}

void RemoveLabel(Session& session, Exchange& call) {
  Change(session, call,
         {.account = AccountAt(call, 0, 3),
          .contentId = call.Bytes(5),
          .labelId = std::nullopt,
          .metadata = call.Bytes(1),
          .handlerText = call.Bytes(2),
          .justification = call.Bytes(4)});
}

void FailChange(Exchange& call, const mipns::Error& /*error*/) {
  call.Reply({veltr::kActionLoopMipError, kNoText});
}

constexpr Route kLabelRouteTable[] = {
    {kPreparePolicyEngine, PreparePolicyEngine},
    {kGetPolicyAuthInfo, GetAuthInfo, FailAuthInfo},
    {kSetPolicyAccessToken, SetToken, FailWithError},
    {kGetLabelNameHierarchySize, GetLabelNamesSize},
    {kGetSensitivityLabelNameHierarchyFromLabelMetadata, GetLabelNames},
    {kGetSensitivityLabelsData, ListLabels},
    {kGetPolicyChangeAuthInfo, GetRenewalAuthInfo},
    {kSetPolicyChangeAccessToken, RenewPolicy, FailWithError},
    {kGetPolicyEngineId, GetPolicyEngineId},
    {kGetAccessTokenRequest, GetTokenWish},
    {kSetAccessToken, GrantTokenWish},
    {kIsPolicyChanged, IsPolicyChanged},
    {kIsLabellingRequired, IsLabellingRequired},
    {kShowDefaultLabel, GetDefaultLabel},
    {kFetchCustomURL, GetCustomUrl},
    {kGetMIPLabelId, GetLabelId},
    {kApplyLabel, ApplyLabel, FailChange},
    {kSetUserDefinedRights, SetUserDefinedRights, ForgetUserDefinedRights},
    {kRemoveLabel, RemoveLabel, FailChange},
    {kUpdateLabel, UpdateLabel, FailChange},
    {kEditUDPLabel, EditUserDefinedLabel, FailChange},
    {kCheckIfLabelHasEncryption, ProbeLabel},
    {kPerformPluginUnloadProcessing, Unload},
    {kIsDKEEnabled, SetDoubleKeyEncryption},
    {kSetLocale, SetLocale},
};

}  // namespace

constinit const std::span<const Route> kLabelRoutes = kLabelRouteTable;

}  // namespace standin::broker

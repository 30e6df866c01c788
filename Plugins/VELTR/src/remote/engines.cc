// The rows of VELTRServicesRemote that look after the broker's engines.

#include "base/engine_ids.h"
#include "base/log.h"
#include "engines/mip_context_manager.h"
#include "engines/protection_loaders.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_view.h"
#include "remote/broker_sign_in.h"
#include "remote/services_remote.h"
#include "rpc/label_calls.h"
#include "rpc/protection_calls.h"

namespace veltr {
namespace {

using Services = VELTRServicesRemote;

// Once it is started, it runs until the host ends.
struct PeriodicTask {
  // Later calls do nothing, so EnsurePolicyEngine can call this for every engine without
  // registering the task twice. The flag is set last: if Register throws, the next call tries
  // again.
  void Start() {
    if (registered) return;
    gMorvViewHFT->periodic.Register(proc, nullptr, period, "remote/engines.cc", name);
    registered = true;
  }

  HostTaskProc proc;
  uint32_t period;  // In sixtieths of a second.
  const char* name;
  bool registered = false;
};

// A period of 30 is half a second, and one of 600 is ten seconds.
PeriodicTask gTokenTask = {Services::GetAccessToken, 30, "GetAccessToken"};
PeriodicTask gPolicyTask = {Services::PolicyChanged, 600, "PolicyChanged"};

// A request that is being signed in for is still open, and would bring up a second window.
void RunPeriodicTask(void (*body)()) noexcept {
  // A tick during a sign-in is dropped, not queued; the task simply looks again at its next
  // period.
  if (!IsSigningInForBroker()) Contain(body);
}

}  // namespace

void Services::IsDKEEnabled(bool enabled) {
  WriteLogLine("VELTRServicesRemote::IsDKEEnabled:", enabled ? "enabled" : "disabled");
  RpcCallIsDKEEnabled(enabled);
}

void Services::SetLocale(const std::string& locale) {
  WriteLogLine("VELTRServicesRemote::SetLocale:", locale);
  RpcCallSetLocale(locale);
}

// The engine is prepared before the broker is asked what to sign in for. The token task is already
// running during the sign-in, but its ticks do nothing until that ends. After a failed sign-in the
// empty token is still sent. The policy task starts last, so an exception on the way leaves it for
// a later call.
void Services::EnsurePolicyEngine(const std::string& userId, const std::string& engineId) {
  RpcCallPreparePolicyEngine(userId);
  gTokenTask.Start();
  const std::string token =
      ObtainBrokerToken(Side::kPolicy, RpcCallGetPolicyAuthInfo(userId, engineId));
  RpcCallSetPolicyAccessToken(userId, engineId, token);
  gPolicyTask.Start();
}

void Services::GetAccessToken(void* /*clientData*/) noexcept {
  RunPeriodicTask([] {
    const BrokerTokenRequest request = RpcCallGetAccessTokenRequest();
    // Leaves before the log line, so that ticks without a request do not fill the log twice a
    // second.
    if (request.authority.empty() || request.resource.empty()) return;
    WriteLogLine("VELTRServicesRemote::GetAccessToken");
    const Side side = request.forPolicy ? Side::kPolicy : Side::kProtection;
    // The flag that chose the authenticator goes back with the token, so that the broker files it
    // under the side that asked.
    RpcCallSetAccessToken(request.forPolicy,
                          ObtainBrokerToken(side, {request.authority, request.resource}));
  });
}

void Services::PolicyChanged(void* /*clientData*/) noexcept {
  RunPeriodicTask([] {
    // The broker is asked what to sign in for only once it has reported a change.
    if (!RpcCallIsPolicyChanged()) return;
    const BrokerAuthInfo request = RpcCallGetPolicyChangeAuthInfo();
    // Without this return an incomplete request would still end in a token being sent, possibly an
    // empty one.
    if (request.authority.empty() || request.resource.empty()) return;
    RpcCallSetPolicyChangeAccessToken(ObtainBrokerToken(Side::kPolicy, request));
  });
}

void Services::SaveSandboxEngineIds() {
  // The getters are passed, not called, which leaves it to SaveEngineIdOnce whether the broker is
  // asked at all.
  SaveEngineIdOnce(Side::kProtection, EngineHome::kBroker, RpcCallGetProtectionEngineId);
  SaveEngineIdOnce(Side::kPolicy, EngineHome::kBroker, RpcCallGetPolicyEngineId);
}

void Services::PerformPluginUnloadProcessing() {
  WriteLogLine("VELTRServicesRemote::PerformPluginUnloadProcessing");
  RpcCallPerformPluginUnloadProcessing();
  // The profile loader lets go before the context does, since what was made in a MIP context has
  // to be released ahead of it.
  ProtectionProfileLoaderNS::ProtectionProfileLoader::GetInstance().Release();
  // Asked first, so that an unload in a process that never made a context does not reach for the
  // manager.
  if (MipContextManager::IsMipContextCreated()) {
    MipContextManager::GetInstance().ReleaseMipContext();
  }
}

}  // namespace veltr

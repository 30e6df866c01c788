/*
 * Creates protection handlers from a publishing license, a template id or a list of user rights,
 * and reads the rights back out of a handler. The three ways of creating meet in CreateHandler,
 * which gets the engine, starts an asynchronous SDK request and waits until the observer settles
 * the promise behind it. The ad-hoc rights store is shared state: listing the rights writes to it,
 * and creating from user rights takes the expiry from it.
 */
#include <exception>
#include <functional>
#include <utility>

#include "auth/auth_delegate.h"
#include "base/log.h"
#include "engines/protection_loaders.h"
#include "engines/sdk_wait.h"
#include "host/frame.h"
#include "local/security_data_local.h"
#include "local/services_local.h"
#include "model/protection_descriptor.h"
#include "model/user_rights.h"

namespace veltr {

using mipns::ProtectionHandler;

namespace ProtectionHandlerObserverImplNS {
namespace {

// Keeps no state of its own. The promise to settle comes back as `context`, so each result finds
// the request that waits for it.
class ProtectionHandlerObserverImpl final : public ProtectionHandler::Observer {
 public:
  void OnCreateHandlerSuccess(const std::shared_ptr<ProtectionHandler>& handler,
                              const std::shared_ptr<void>& context) override {
    FulfilPromise(context, handler);
  }
  void OnCreateHandlerFailure(const std::exception_ptr& error,
                              const std::shared_ptr<void>& context) override {
    // The type is spelled out because the exception says nothing about which kind of promise the
    // context holds.
    FailPromise<ProtectionHandler>(context, error);
  }
};

}  // namespace
}  // namespace ProtectionHandlerObserverImplNS

namespace {

using ProtectionDescriptorImplNS::ProtectionDescriptorImpl;
using ProtectionHandlerObserverImplNS::ProtectionHandlerObserverImpl;
using ProtectionProfileLoaderNS::ProtectionProfileLoader;

// Null when the engine's delegate is not one of ours.
const AuthDelegateImplNS::AuthDelegateImpl* DelegateOf(const mipns::ProtectionEngine& engine) {
  // A delegate that is not set gives null as well, since dynamic_cast passes null through.
  return dynamic_cast<AuthDelegateImplNS::AuthDelegateImpl*>(
      engine.GetSettings().authDelegate.get());
}

// `request` is the engine's operation that takes these settings.
template <typename Request, typename Settings>
VELTRServicesLocal::Handler CreateHandler(Request request, const Settings& settings,
                                          const std::string& userId, const std::string& engineId) {
  // Declared first, so that its scope takes in the loading of the profile and the engine as well
  // as the wait for the handler.
  const StWaitingOnMip waiting;
  const auto engine = ProtectionEngineLoader::GetInstance().GetProtectionEngineIfExistsOrLoad(
      userId, engineId,
      ProtectionProfileLoader::GetInstance().GetProtectionProfileIfExistsOrLoad());
  // The wait loop could not serve another's sign-in.
  if (!DelegateOf(*engine)) RaiseHostError(kHostErrGeneral);
  return AwaitSdkServingSignIns<ProtectionHandler>([&](const auto& context) {
    // `request` is a pointer to a member function, which std::invoke calls on the engine. That
    // lets publishing and consumption share this path although their settings differ in type.
    std::invoke(request, engine, settings, std::make_shared<ProtectionHandlerObserverImpl>(),
                context);
  });
}

// Serves templates and user rights alike, since a descriptor can be built from either. It is moved
// into shared ownership, as the settings hold it by shared pointer.
VELTRServicesLocal::Handler Publish(ProtectionDescriptorImpl descriptor, const std::string& userId,
                                    const std::string& engineId) {
  const ProtectionHandler::PublishingSettings settings = {
      std::make_shared<ProtectionDescriptorImpl>(std::move(descriptor))};
  return CreateHandler(&mipns::ProtectionEngine::CreateHandlerForPublishingAsync, settings, userId,
                       engineId);
}

}  // namespace

VELTRServicesLocal::Handler VELTRServicesLocal::CreateProtectionHandlerFromPublishingLicenseLocal(
    std::string_view license, const std::string& userId, const std::string& engineId) {
  // An empty license gives null without loading an engine or raising, so callers have to be ready
  // for a null handler.
  if (license.empty()) return nullptr;
  WriteLogLine("VELTRServicesLocal::CreateProtectionHandlerFromPublishingLicenseLocal");
  const ProtectionHandler::ConsumptionSettings settings = {{license.begin(), license.end()}};
  return CreateHandler(&mipns::ProtectionEngine::CreateHandlerForConsumptionAsync, settings, userId,
                       engineId);
}

VELTRServicesLocal::Handler VELTRServicesLocal::CreateProtectionHandlerFromTemplateIdLocal(
    const std::string& templateId, const std::string& userId, const std::string& engineId) {
  // As with an empty license, no template id means a null handler and no request.
  if (templateId.empty()) return nullptr;
  WriteLogLine("VELTRServicesLocal::CreateProtectionHandlerFromTemplateIdLocal");
  return Publish(ProtectionDescriptorImpl(templateId), userId, engineId);
}

VELTRServicesLocal::Handler VELTRServicesLocal::CreateProtectionHandlerFromUserRightsLocal(
    const std::vector<UserRights>& userRights, const std::string& userId,
    const std::string& engineId) {
  WriteLogLine("VELTRServicesLocal::CreateProtectionHandlerFromUserRightsLocal");
  // The rights come from the argument but the expiry from the ad-hoc store, so the store has to
  // hold the wanted expiry before this is called.
  return Publish({userRights, GetAdhocRightsStore().expiry}, userId, engineId);
}

bool VELTRServicesLocal::IsProtectionTokenEmptyLocal() {
  const mipns::ProtectionEngine* const engine = ProtectionEngineLoader::GetInstance().HeldEngine();
  const auto* const delegate = engine ? DelegateOf(*engine) : nullptr;
  // With no engine held, or with a delegate of another kind, there is no token to look at, and
  // that counts as empty.
  return !delegate || delegate->IsAccessTokenEmpty();
}

void VELTRServicesLocal::ListUserIdsUDPLocal(const VELTRSecurityData& data, std::string& owner,
                                             std::vector<UserRights>& rights, int64_t& expiry) {
  WriteLogLine("VELTRServicesLocal::ListUserIdsUDPLocal");
  const Handler& handler = VELTRSecurityDataLocal::HandlerOf(data);
  // Without a handler the three results and the ad-hoc store stay untouched. ListUserIdsUDPCall
  // starts from an empty list and takes one that is still empty for no roles.
  if (!handler) return;
  const auto descriptor = handler->GetProtectionDescriptor();
  owner = descriptor->GetOwner();
  rights = descriptor->GetUserRights();
  // Converted to seconds since 1970, the unit in which ListUserIdsUDPCall formats the date; it
  // reads 0 as no expiry.
  expiry = ExpiryInSeconds(descriptor->GetContentValidUntil().time_since_epoch());
  // Only the rights are stored; the expiry in the store stays as it was.
  GetAdhocRightsStore().rights = rights;
}

}  // namespace veltr

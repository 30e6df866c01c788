/*
 * Creates the SDK's context and finds it again behind the interface that clients hold. Create
 * hands over to CreateWithCustomFeatureSettings with no settings, which counts the call, prepares
 * the cryptography and builds the Context. The constructor takes the tenant store from the
 * environment.
 */
#include "standins/sdk/context.h"

#include <filesystem>
#include <utility>

#include "platform/os/folders.h"
#include "standins/sdk/errors.h"
#include "standins/tenant/crypto.h"

namespace standin::sdk {

Context::Context(mipns::ApplicationInfo application, mipns::LogLevel logLevel, bool offlineOnly,
                 mipns::FeatureSettings features)
    : application_(std::move(application)),
      logLevel_(logLevel),
      offlineOnly_(offlineOnly),
      features_(std::move(features)),
      service_(TenantStore::FromEnvironment(), offlineOnly) {}

Context& Context::Of(const std::shared_ptr<mipns::MipContext>& context) {
  // The cast gives null for a null pointer as well as for a foreign class, so one test covers
  // both.
  auto* const ours = dynamic_cast<Context*>(context.get());
  if (!ours) Throw(ErrorType::kBadInput, "The profile has no context.");
  return *ours;
}

// A feature without a setting counts as off.
bool Context::IsFeatureEnabled(mipns::FlightingFeature feature) const {
  const auto setting = features_.find(feature);
  return setting != features_.end() && setting->second;
}

}  // namespace standin::sdk

namespace mipns {

std::shared_ptr<MipContext> MipContext::Create(const ApplicationInfo& application,
                                               const std::string& storageFolder, LogLevel logLevel,
                                               bool offlineOnly) {
  return CreateWithCustomFeatureSettings(application, storageFolder, logLevel, offlineOnly, {});
}

std::shared_ptr<MipContext> MipContext::CreateWithCustomFeatureSettings(
    const ApplicationInfo& application, const std::string& storageFolder, LogLevel logLevel,
    bool offlineOnly, const FeatureSettings& features) try {
  standin::sdk::CountCall();
  standin::InitializeCrypto();  // before there is a second thread
  // The stand-in caches nothing, so it can do without the folder.
  std::error_code ignored;
  // Without the error code, a folder that cannot be created would throw and fail the whole call.
  std::filesystem::create_directories(os::NativePath(storageFolder), ignored);
  return std::make_shared<standin::sdk::Context>(application, logLevel, offlineOnly, features);
} catch (...) {
  // CurrentError rethrows the exception in hand to inspect it, so it has to be called inside the
  // handler.
  std::rethrow_exception(standin::sdk::CurrentError());
}

}  // namespace mipns

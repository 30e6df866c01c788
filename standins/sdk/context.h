/*
 * Keeps the settings a client gave together with the service and the workers that are used under
 * them. Clients see only the mipns::MipContext interface, and Of leads from there back to this
 * class.
 */
#pragma once

#include <memory>

#include "platform/mipns/mip_context.h"
#include "standins/sdk/service.h"
#include "standins/sdk/workers.h"

namespace standin::sdk {

class Context final : public mipns::MipContext {
 public:
  Context(mipns::ApplicationInfo application, mipns::LogLevel logLevel, bool offlineOnly,
          mipns::FeatureSettings features);

  // Throws kBadInput for null, or for a context that the SDK did not create.
  static Context& Of(const std::shared_ptr<mipns::MipContext>& context);

  // The reference points into the context and is valid only as long as that lives.
  const mipns::ApplicationInfo& GetApplicationInfo() const override { return application_; }
  mipns::LogLevel GetLogLevel() const override { return logLevel_; }
  bool IsOfflineOnly() const override { return offlineOnly_; }
  bool IsFeatureEnabled(mipns::FlightingFeature feature) const override;

  const Service& GetService() const { return service_; }
  // They load the profiles.
  Workers& GetWorkers() { return workers_; }

 private:
  mipns::ApplicationInfo application_;
  mipns::LogLevel logLevel_;
  bool offlineOnly_;
  mipns::FeatureSettings features_;
  Service service_;
  // Declared after service_, so the workers are destroyed first, while the service still exists.
  Workers workers_;
};

}  // namespace standin::sdk

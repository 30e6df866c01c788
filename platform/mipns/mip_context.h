// The SDK's root object, which the profiles are loaded from.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/mipns/api.h"

namespace mipns {

struct ApplicationInfo {
  std::string applicationId;
  std::string applicationName;
  std::string applicationVersion;
};

enum class LogLevel : uint32_t { kVerbose = 0, kNormal = 1, kErrorsOnly = 2 };

enum class FlightingFeature : uint32_t { kDoubleKey = 7 };
using FeatureSettings = std::map<FlightingFeature, bool>;

// Where a profile keeps what it has fetched.
enum class CacheStorageType : uint32_t { kInMemory = 0, kOnDisk = 1 };

class MipContext {
 public:
  // Creates `storageFolder`, which may be written with backslashes. With `offlineOnly` profiles
  // load and licences can be inspected, but whatever needs the service fails with kNetwork.
  MIPNS_API static std::shared_ptr<MipContext> Create(const ApplicationInfo& application,
                                                      const std::string& storageFolder,
                                                      LogLevel logLevel, bool offlineOnly);
  MIPNS_API static std::shared_ptr<MipContext> CreateWithCustomFeatureSettings(
      const ApplicationInfo& application, const std::string& storageFolder, LogLevel logLevel,
      bool offlineOnly, const FeatureSettings& features);

  virtual ~MipContext() = default;

  virtual const ApplicationInfo& GetApplicationInfo() const = 0;
  virtual LogLevel GetLogLevel() const = 0;
  virtual bool IsOfflineOnly() const = 0;
  virtual bool IsFeatureEnabled(FlightingFeature feature) const = 0;
};

}  // namespace mipns

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "standins/host/facility.h"

namespace standin {

// What kind of host this is. Set the fields before a plug-in starts.
struct Configuration : Facility<Configuration> {
  // Makes the home folder, and points the environment at it for the SDK and the broker.
  explicit Configuration(const std::filesystem::path& homeFolder);

  std::filesystem::path TenantFolder() const { return home / "tenant"; }
  std::filesystem::path LocalDataFolder() const { return home / "local"; }

  void BecomeReader() { product = productVariant = "Reader"; }

  const std::filesystem::path home;
  std::optional<std::string> product = "Morvane";
  std::string productVariant = "Morvane";
  bool sandboxed = false;
  bool doubleKeyEncryption = false;
  bool externalBrowser = false;
  bool analyticsSuppressed = false;
  bool darkTheme = false;
  std::string language = "ENU";
  std::string locale = "en-US";  // Empty: the host does not tell.
  HostCharset documentCharset = kCharsetAnsi;
  HostCharset interfaceCharset = kCharsetAnsi;
  double displayScale = 1.0;
};

extern const LocaleOps kLocaleOps;
extern const FeatureOps kFeatureOps;

namespace configuration {

inline constexpr char kName[] = "configuration";

const char* GetConfiguration(QSAtom key);
HostCharset GetHostEncoding();

}  // namespace configuration
}  // namespace standin

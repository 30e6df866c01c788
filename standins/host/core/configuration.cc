#include "standins/host/core/configuration.h"

#include <cstdio>

#include "platform/os/system.h"
#include "standins/host/core/atoms.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

namespace locale {

constexpr char kName[] = "locale";

void GetLanguage(char* buffer, uint32_t size) {
  std::snprintf(buffer, size, "%s", Configuration::Get().language.c_str());
}

QSBool GetLocale(LocaleRequest* request) {
  const std::string& tag = Configuration::Get().locale;
  if (request->size != sizeof(LocaleRequest) || request->kind != kLocaleLanguageTag) return false;
  std::snprintf(request->text, sizeof(request->text), "%s", tag.c_str());
  return !tag.empty();
}

HostCharset GetInterfaceEncoding() { return Configuration::Get().interfaceCharset; }

}  // namespace locale

namespace features {

constexpr char kName[] = "features";

QSBool IsSandboxed() { return Configuration::Get().sandboxed; }
QSBool IsDoubleKeyEncryptionEnabled() { return Configuration::Get().doubleKeyEncryption; }
QSBool UsesExternalBrowser() { return Configuration::Get().externalBrowser; }
QSBool IsAnalyticsSuppressed() { return Configuration::Get().analyticsSuppressed; }
const char* GetProductVariant() { return Configuration::Get().productVariant.c_str(); }
double GetDisplayScale(int32_t /*display*/) { return Configuration::Get().displayScale; }
QSBool UsesDarkTheme() { return Configuration::Get().darkTheme; }

}  // namespace features

void PointEnvironmentAt(const char* variable, const std::filesystem::path& folder) {
  const std::u8string text = folder.u8string();
  os::WriteEnvironment(variable, std::string(text.begin(), text.end()));
}

}  // namespace

constinit const LocaleOps kLocaleOps = {
    ENTRY(locale, GetLanguage),
    ENTRY(locale, GetLocale),
    ENTRY(locale, GetInterfaceEncoding),
};

constinit const FeatureOps kFeatureOps = {
    ENTRY(features, IsSandboxed),         ENTRY(features, IsDoubleKeyEncryptionEnabled),
    ENTRY(features, UsesExternalBrowser), ENTRY(features, IsAnalyticsSuppressed),
    ENTRY(features, GetProductVariant),   ENTRY(features, GetDisplayScale),
    ENTRY(features, UsesDarkTheme),
};

const char* configuration::GetConfiguration(QSAtom key) {
  const std::optional<std::string>& product = Configuration::Get().product;
  return product && Atoms::Get().NameOf(key) == "Product" ? product->c_str() : nullptr;
}

HostCharset configuration::GetHostEncoding() { return Configuration::Get().documentCharset; }

Configuration::Configuration(const std::filesystem::path& homeFolder)
    : home(std::filesystem::absolute(homeFolder)) {
  if (std::filesystem::create_directories(home)) {
    std::filesystem::permissions(home, std::filesystem::perms::owner_all);
  }
  PointEnvironmentAt("VELTR_TENANT_FOLDER", TenantFolder());
  PointEnvironmentAt("XDG_DATA_HOME", LocalDataFolder());
}

}  // namespace standin

#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "base/storage.h"
#include "platform/os/folders.h"
#include "standins/host/account/user.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/preferences.h"
#include "standins/tenant/default_tenant.h"
#include "standins/tenant/identity_provider.h"
#include "tests/support/host_test.h"

namespace test {

class AuthTest : public HostTest {
 protected:
  using Question = standin::User::Question;

  size_t SignIns() const { return user.TimesAsked(Question::kSignIn); }

  // Whom the services would take the bearer for; empty when they would refuse the token.
  std::string BearerOf(const std::string& token,
                       const char* resource = standin::kProtectionResource) const {
    return standin::IdentityProvider(tenant).VerifyAccessToken(token, resource).value_or("");
  }

  // The path of the log. Whether to log is read on the first line, so this comes before any.
  static std::filesystem::path EnableLogging() {
    const std::filesystem::path folder = os::NativePath(veltr::GetLocalStoragePath());
    std::filesystem::create_directories(folder);
    standin::Preferences::Get().Set("MicrosoftAIP/EnableLogging", true);
    return folder / "veltrLog.txt";
  }

  // Every token of the tenant's begins with the same header.
  static std::string TokenHeader(const std::string& token) { return token.substr(0, 20); }

  standin::User& user = standin::User::Get();
  standin::Configuration& configuration = standin::Configuration::Get();
  const standin::TenantStore tenant{configuration.TenantFolder()};
};

}  // namespace test

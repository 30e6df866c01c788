#pragma once

#include <gmock/gmock.h>

#include <string>

#include "standins/host/account/user.h"
#include "standins/host/core/configuration.h"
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

  standin::User& user = standin::User::Get();
  standin::Configuration& configuration = standin::Configuration::Get();
  const standin::TenantStore tenant{configuration.TenantFolder()};
};

}  // namespace test

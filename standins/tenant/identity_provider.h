#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standins/tenant/tenant_store.h"

namespace standin {

// An authorization-code sign-in, as the host's sign-in window carries it out.
struct SignInRequest {
  std::string authorizeUrl;  // "<authority>/oauth2/authorize"
  std::string tokenUrl;      // "<authority>/oauth2/token/"
  std::string clientId;
  std::string redirectUri;
  std::string resource;
  std::string responseType;  // "code"
  std::string grantType;     // "authorization_code"
  std::string user;          // who signs in
};

struct TokenResponse {
  static constexpr int kOk = 200;
  static constexpr int kBadRequest = 400;

  int status = kBadRequest;
  // JSON: the tokens, or {"error": ...}.
  std::string body;
  // The body's "access_token"; empty after an error.
  std::string accessToken = {};
};

// The tenant's OAuth 2.0 server. It keeps no state, for all that it issues is signed and expires.
// Nothing answers at an address outside the tenant's authority, or while the tenant is unreachable.
// [any thread]
class IdentityProvider {
 public:
  explicit IdentityProvider(TenantStore store);

  // Authorizes the user and exchanges the code. Nothing when nobody answers.
  std::optional<TokenResponse> SignIn(const SignInRequest& request) const;

  // A form-encoded POST to the token endpoint, with the grant "refresh_token" or
  // "authorization_code". Nothing when nobody answers.
  std::optional<TokenResponse> Post(std::string_view url, std::string_view formBody) const;

  // An access token without a sign-in, as an administrator hands one out.
  std::string IssueAccessToken(std::string_view user, std::string_view resource) const;

  // The user of an access token that this tenant signed for `resource`, provided that it has not
  // expired and the user is still listed.
  std::optional<std::string> VerifyAccessToken(std::string_view token,
                                               std::string_view resource) const;

 private:
  TenantStore store_;
};

}  // namespace standin

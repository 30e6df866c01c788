// What an identity provider answers, and what we read from its tokens. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "auth/credential_store.h"
#include "base/side.h"

namespace veltr {

struct OAuth2Tokens {
  std::string accessToken;
  std::string refreshToken;
  std::string expiresOn;  // Decimal seconds since 1970.
};

// The members of a token response; the address, the authority and the resource stay empty. An
// expiry that is given only as a lifetime ends two minutes early. Nothing when the lifetime is no
// number.
std::optional<CredentialRecord> ParseTokenResponse(std::string_view response);

// Takes the response's access token, and its refresh token and expiry where it has them.
void AdoptTokens(const CredentialRecord& response, OAuth2Tokens& tokens);

// A string claim of a JSON Web Token, whose signature is not checked; empty after any failure.
std::string ReadIdTokenClaim(std::string_view idToken, std::string_view claim);

namespace VELTRUtils {

// Saves a response that has an access token and an expiry as the side's credentials, and makes its
// user the one of the session. True when it was stored; `tokens` are set even when storing fails.
bool parseAndSaveOAuth2Data(std::string_view response, OAuth2Tokens& tokens,
                            const std::string& authority, const std::string& resource, Side side);

// True when fewer than 30 seconds are left; false for an empty text.
bool ShouldRefreshAccessToken(const std::string& expiresOn);

// The tenant of the saved protection account; empty when it is not known. Nothing when the account
// is a guest from another identity provider.
std::optional<std::string> GetSavedTenantId();

}  // namespace VELTRUtils
}  // namespace veltr

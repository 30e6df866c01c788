// The two OAuth 2.0 grants, which the host carries out for us. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "auth/token_response.h"
#include "base/side.h"

namespace veltr {

struct TokenRequest {
  std::string authority;
  std::string resource;
  std::string clientId;
  std::string redirectUri;
  std::string userId;  // A hint; may be empty.
  Side side;
};

// A refresh token never travels without the authority that issued it.
struct RefreshToken {
  std::string value;
  std::string issuer;
};

namespace VELTRUtils {

std::string GetRedirectURI();

// The interactive sign-in. Nothing when it was cancelled or failed, and then the session has no
// user any more.
std::optional<OAuth2Tokens> PerformOAUTH2RMS(const TokenRequest& request);

// The silent refresh. Sends nothing unless the request's token endpoint has the issuer's origin.
// Leaves `tokens` alone unless an access token arrived. True when one did and, if credentials are
// being saved, was saved.
bool RefreshAccessToken(const TokenRequest& request, const RefreshToken& refreshToken,
                        OAuth2Tokens& tokens);

}  // namespace VELTRUtils
}  // namespace veltr

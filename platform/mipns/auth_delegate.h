// How the SDK gets its access tokens.
#pragma once

#include <memory>
#include <string>

namespace mipns {

// Whom the caller takes the user to be. It is a hint for the sign-in: the service knows the user
// by the token alone.
struct Identity {
  std::string email;
};

struct OAuth2Challenge {
  // Without "/oauth2/authorize". To open a document it is whatever the licence names, before the
  // licence has been authenticated.
  std::string authority;
  std::string resource;
};

struct OAuth2Token {
  std::string accessToken;
};

class AuthDelegate {
 public:
  // The form that the SDK calls, with the context of the operation that needs the token.
  // [SDK thread]
  virtual bool AcquireOAuth2Token(const Identity& identity, const OAuth2Challenge& challenge,
                                  const std::shared_ptr<void>& /*context*/, OAuth2Token& token) {
    return AcquireOAuth2Token(identity, challenge, token);
  }

  // Asked once for each engine that is added and each protection handler that is created, unless
  // the operation has failed before that; the SDK keeps no token. May block for as long as the
  // sign-in takes. False fails the operation with kAuthentication. [SDK thread]
  virtual bool AcquireOAuth2Token(const Identity& identity, const OAuth2Challenge& challenge,
                                  OAuth2Token& token) = 0;

  virtual ~AuthDelegate() = default;
};

}  // namespace mipns

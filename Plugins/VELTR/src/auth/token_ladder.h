// How every access token is obtained. Main thread only.
#pragma once

#include <string>
#include <utility>

#include "auth/oauth2.h"
#include "base/log.h"
#include "base/side.h"
#include "host/frame.h"

namespace veltr {

struct OAuth2TokenRecord {
  std::string clientId;
  std::string redirectUri;
  std::string accessToken;
  std::string refreshToken;
  std::string expiresOn;        // Decimal seconds since 1970.
  std::string authority;        // The authorize URL that the caller asks for,
  std::string cachedAuthority;  // and the one that the tokens came from.
  std::string resource;
  std::string cachedResource;
};

// Holds the token of one side, and climbs for it no higher than it must: the token in memory, the
// saved one, a refresh, a sign-in.
//
// The authority may come from a document. So no token is ever offered to another origin than the
// one that issued it.
class TokenLadder {
 public:
  // Whether the refresh of a held token tells the provider whom we take the user to be.
  enum class RefreshHint { kNone, kUserId };

  // `owner` begins the ladder's lines in the log.
  TokenLadder(const char* owner, Side side, RefreshHint refreshHint)
      : owner_(owner), side_(side), refreshHint_(refreshHint) {}

  void SetAuthority(std::string authority) { record_.authority = std::move(authority); }
  void SetResource(std::string resource) { record_.resource = std::move(resource); }

  // May show the sign-in. Afterwards the access token is the one to use; it is empty when the user
  // cancelled or anything failed.
  void Authenticate() noexcept { Authenticate(*this); }

  // The same, with SetClientIdAndRedirectURI and setAccessTokenFromCredentials called on `owner`,
  // which passes them on to ours: so the delegate tells of the loading in its own name.
  template <typename Owner>
  void Authenticate(Owner& owner) noexcept {
    // What is held after a failure may be meant for another authority.
    if (!Contain([&] { Climb(owner); })) Hold({}, {}, {});
  }

  const std::string& GetAccessToken() const { return record_.accessToken; }
  const OAuth2TokenRecord& GetRecord() const { return record_; }

  // The client of our edition.
  void SetClientIdAndRedirectURI();
  // Takes the side's saved tokens, refreshed when they are due; when they are not, a token already
  // held stays. False when nothing was saved.
  bool setAccessTokenFromCredentials(std::string authority, std::string resource);

 private:
  template <typename Owner>
  void Climb(Owner& owner) {
    WriteLogLine(owner_, "::Authenticate");
    owner.SetClientIdAndRedirectURI();
    // A copy, for the host's timers keep running behind its sign-in window and may call us again.
    const TokenRequest request = RequestFor(record_.authority, record_.resource);
    owner.setAccessTokenFromCredentials(request.authority, request.resource);
    ReuseOrSignIn(request);
  }

  TokenRequest RequestFor(std::string authority, std::string resource) const;
  void ReuseOrSignIn(const TokenRequest& request);
  bool HoldsTokenFor(const TokenRequest& request) const;
  bool RefreshHeldToken(TokenRequest request);
  void SignIn(TokenRequest request);
  void Hold(OAuth2Tokens tokens, std::string authority, std::string resource) noexcept;
  void LogOrigin(const char* step) const;

  const char* const owner_;
  const Side side_;
  const RefreshHint refreshHint_;
  OAuth2TokenRecord record_;
};

// The tokens of the broker's two engines.
struct PolicyAuthenticator {
  static TokenLadder& GetInstance();
};

struct ProtectionAuthenticator {
  static TokenLadder& GetInstance();
};

}  // namespace veltr

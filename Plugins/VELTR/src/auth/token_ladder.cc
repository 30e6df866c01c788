/*
 * Finds the cheapest way to a usable token for one side and records it together with the authority
 * and resource it came from. Authenticate first loads the client and the saved credentials, then
 * ReuseOrSignIn compares what is held with the request: a match that is not due is kept, one that
 * is due is refreshed, and everything else leads to SignIn. Each outcome is written through Hold,
 * so a failed sign-in leaves empty tokens and not those of an earlier request.
 */
#include "auth/token_ladder.h"

#include "auth/authority.h"
#include "auth/credential_store.h"
#include "auth/identity.h"
#include "auth/injected_account.h"
#include "base/edition.h"
#include "base/log.h"

namespace veltr {
namespace {

// Whether the two are one provider's authorities for all tenants and for the user's own.
bool DifferOnlyByOwnTenant(std::string_view wanted, std::string_view held) {
  if (!IsSameOrigin(wanted, held)) return false;
  const std::optional<std::string> tenant = VELTRUtils::GetSavedTenantId();
  // For the common authority it is enough that the saved account is no guest; an unknown tenant,
  // which is an empty string, passes too. In the other direction the wanted tenant must equal the
  // saved one, and there a guest and an unknown tenant both count as empty text.
  if (IsCommonAuthority(wanted)) return tenant.has_value();
  return IsCommonAuthority(held) && TenantSegmentOf(wanted) == tenant.value_or("");
}

const std::string& InjectedTokenFor(const TokenRequest& request) {
  const InjectedAccount& account = InjectedAccount::GetInstance();
  if (request.side == Side::kPolicy) return account.GetPolicyAccessToken();
  return IsCommonAuthority(request.authority) ? account.GetProtectionCommonAccessToken()
                                              : account.GetProtectionAccessToken();
}

void AddUserHint(TokenRequest& request) {
  VELTRUtils::GetUserID(request.userId, /*allowDialog=*/false, /*emailDialogFlag=*/true);
}

}  // namespace

TokenRequest TokenLadder::RequestFor(std::string authority, std::string resource) const {
  // The user hint starts empty. AddUserHint fills it in just before a refresh of the held token or
  // a sign-in, so that plain reuse does not ask for the user.
  return {
      std::move(authority), std::move(resource), record_.clientId, record_.redirectUri, {}, side_};
}

void TokenLadder::ReuseOrSignIn(const TokenRequest& request) {
  WriteLogLine(owner_, "::Authenticate ExpiresOn : ", record_.expiresOn);
  WriteLogLine(owner_, "::Authenticate url : ", request.authority);
  WriteLogLine(owner_, "::Authenticate resource : ", request.resource);
  LogOrigin("::Authenticate");

  // The order matters: a refresh is tried only for a token that fits the request and is due. When
  // it fails, the condition is false and control falls through to SignIn.
  if (HoldsTokenFor(request) &&
      (!VELTRUtils::ShouldRefreshAccessToken(record_.expiresOn) || RefreshHeldToken(request))) {
    return;
  }
  SignIn(request);
  LogOrigin("::Authenticate");
}

void TokenLadder::SetClientIdAndRedirectURI() {
  record_.clientId = VELTRUtils::GetApplicationInfo().applicationId;
  record_.redirectUri = VELTRUtils::GetRedirectURI();
}

bool TokenLadder::setAccessTokenFromCredentials(std::string authority, std::string resource) {
  const std::optional<CredentialRecord> saved = VELTRUtils::GetSavedCredentials(side_);
  if (!saved) return false;
  WriteLogLine(owner_, "::setAccessTokenFromCredentials");

  if (VELTRUtils::ShouldRefreshAccessToken(saved->expiresOn)) {
    // A refresh renews the token for its own resource, and would be saved as one for the request's.
    const TokenRequest request = RequestFor(std::move(authority), std::move(resource));
    OAuth2Tokens tokens;
    const bool refreshed =
        request.resource == saved->resource &&
        VELTRUtils::RefreshAccessToken(request, {saved->refreshToken, saved->authority}, tokens);
    // Held under the saved origin, not the request's, so that HoldsTokenFor can still tell the two
    // apart. A failed refresh stores empty tokens, even over one that was in memory, and so sends
    // ReuseOrSignIn on to SignIn.
    Hold(refreshed ? std::move(tokens) : OAuth2Tokens(), saved->authority, saved->resource);
  } else if (record_.accessToken.empty()) {
    Hold({saved->accessToken, saved->refreshToken, saved->expiresOn}, saved->authority,
         saved->resource);
  }
  return true;
}

bool TokenLadder::HoldsTokenFor(const TokenRequest& request) const {
  // A token without an expiry counts as none, because ShouldRefreshAccessToken calls an empty
  // expiry not due and the token would be reused forever. Injected tokens have no expiry and so
  // are not reused here.
  if (record_.accessToken.empty() || record_.expiresOn.empty()) return false;
  if (request.resource != record_.cachedResource) return false;
  return request.authority == record_.cachedAuthority ||
         (side_ == Side::kProtection &&
          DifferOnlyByOwnTenant(request.authority, record_.cachedAuthority));
}

bool TokenLadder::RefreshHeldToken(TokenRequest request) {
  if (refreshHint_ == RefreshHint::kUserId) AddUserHint(request);
  const RefreshToken held = {record_.refreshToken, record_.cachedAuthority};
  // Starts from the old expiry, which stays if the response names none. As that one is already
  // due, the next Authenticate refreshes again.
  OAuth2Tokens tokens = {{}, {}, record_.expiresOn};
  if (!VELTRUtils::RefreshAccessToken(request, held, tokens)) return false;
  // The issuer is recorded, not request.authority. The two can differ when HoldsTokenFor accepted
  // the common authority in place of the tenant's own, and the refresh token may go back only to
  // the origin that issued it.
  Hold(std::move(tokens), held.issuer, request.resource);
  return true;
}

void TokenLadder::SignIn(TokenRequest request) {
  OAuth2Tokens tokens;
  if (InjectedAccount::GetInstance().IsInjected()) {
    tokens.accessToken = InjectedTokenFor(request);
  } else {
    AddUserHint(request);
    tokens = VELTRUtils::PerformOAUTH2RMS(request).value_or(OAuth2Tokens());
  }
  Hold(std::move(tokens), request.authority, request.resource);
}

// The tokens and their origin change together, and only here.
void TokenLadder::Hold(OAuth2Tokens tokens, std::string authority, std::string resource) noexcept {
  // The parameters are taken by value, so any copying that could fail is done before the first
  // member changes. Moving strings does not throw, and the record is never left half updated.
  record_.accessToken = std::move(tokens.accessToken);
  record_.refreshToken = std::move(tokens.refreshToken);
  record_.expiresOn = std::move(tokens.expiresOn);
  record_.cachedAuthority = std::move(authority);
  record_.cachedResource = std::move(resource);
}

void TokenLadder::LogOrigin(const char* step) const {
  WriteLogLine(owner_, step, " Cached Authority : ", record_.cachedAuthority);
  WriteLogLine(owner_, step, " Cached Resource : ", record_.cachedResource);
}

TokenLadder& PolicyAuthenticator::GetInstance() {
  static TokenLadder instance("PolicyAuthenticator", Side::kPolicy,
                              TokenLadder::RefreshHint::kUserId);
  return instance;
}

TokenLadder& ProtectionAuthenticator::GetInstance() {
  static TokenLadder instance("ProtectionAuthenticator", Side::kProtection,
                              TokenLadder::RefreshHint::kUserId);
  return instance;
}

}  // namespace veltr

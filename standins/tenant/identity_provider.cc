#include "standins/tenant/identity_provider.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <utility>

#include "platform/os/random.h"
#include "standins/tenant/crypto.h"
#include "standins/tenant/form.h"

namespace standin {
namespace {

using nlohmann::json;
using std::chrono::seconds;

constexpr char kAuthorizePath[] = "/oauth2/authorize";
constexpr char kTokenPath[] = "/oauth2/token/";

constexpr std::chrono::minutes kCodeLifetime(5);
constexpr std::chrono::days kRefreshTokenLifetime(90);

// A refresh token is opaque and may hold any printable character. Ours do, so that a client which
// posts one unescaped is found out.
constexpr std::string_view kRefreshTokenPrefix = "r+/=";

// Each kind is signed with a key of its own, so that none passes for another.
constexpr char kCode[] = "authorization code";
constexpr char kAccessToken[] = "access token";
constexpr char kIdToken[] = "id token";
constexpr char kRefreshToken[] = "refresh token";

// What a code or token says.
struct Grant {
  std::string user;
  std::string audience;
  std::string clientId = {};
  std::string redirectUri = {};
};

int64_t Now() {
  return std::chrono::floor<seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Dump(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string_view Field(const Form& form, std::string_view name) {
  const auto field = form.find(name);
  return field == form.end() ? std::string_view() : field->second;
}

TokenResponse Refusal(const char* error) {
  return {TokenResponse::kBadRequest, Dump({{"error", error}})};
}

// Serves one request, from the tenant as it is at that moment.
class Server {
 public:
  explicit Server(const TenantStore& store) : store_(store), tenant_(store.Load()) {}

  bool Answers(std::string_view url, const char* path) const {
    return tenant_.reachable && url == tenant_.authority + path;
  }

  std::optional<std::string> Authorize(const SignInRequest& request) const {
    const std::optional<std::string> user = tenant_.FindUser(request.user);
    if (!user || request.responseType != "code" || request.clientId.empty() ||
        request.redirectUri.empty() || request.resource.empty()) {
      return std::nullopt;
    }
    return Sign(kCode, {*user, request.resource, request.clientId, request.redirectUri},
                kCodeLifetime);
  }

  TokenResponse Exchange(const Form& form) const {
    const std::string_view grantType = Field(form, "grant_type");
    if (grantType != "authorization_code" && grantType != "refresh_token") {
      return Refusal("unsupported_grant_type");
    }
    const std::optional<Grant> grant =
        grantType == "refresh_token" ? RedeemRefreshToken(form) : RedeemCode(form);
    return grant ? IssueTokens(*grant) : Refusal("invalid_grant");
  }

  std::string SignAccessToken(const Grant& grant) const {
    return Sign(kAccessToken, grant, tenant_.tokenLifetime);
  }

  std::optional<Grant> Verify(const char* kind, std::string_view token) const {
    const size_t lastDot = token.rfind('.');
    if (lastDot == std::string_view::npos) return std::nullopt;
    const std::string_view body = token.substr(0, lastDot);
    if (!EqualInConstantTime(token.substr(lastDot + 1), Signature(kind, body))) return std::nullopt;

    // From here on the text is our own.
    const json claims = json::parse(DecodeBase64Url(body.substr(body.find('.') + 1)).value());
    const std::optional<std::string> user = tenant_.FindUser(claims.value("upn", ""));
    if (!user || claims.at("iss") != tenant_.authority || claims.at("exp") <= Now()) {
      return std::nullopt;
    }
    return Grant{*user, claims.value("aud", ""), claims.value("client_id", ""),
                 claims.value("redirect_uri", "")};
  }

 private:
  std::string Signature(const char* kind, std::string_view body) const {
    return EncodeBase64Url(Hmac(store_.Key(kind), body));
  }

  // A JSON Web Token in compact form.
  std::string Sign(const char* kind, const Grant& grant, seconds lifetime) const {
    std::array<char, kKeySize / 2> unique;
    os::FillRandom(unique);
    json claims = {{"iss", tenant_.authority},
                   {"tid", tenant_.id},
                   {"upn", grant.user},
                   {"aud", grant.audience},
                   {"exp", Now() + lifetime.count()},
                   {"jti", EncodeBase64Url({unique.data(), unique.size()})}};
    if (!grant.clientId.empty()) claims["client_id"] = grant.clientId;
    if (!grant.redirectUri.empty()) claims["redirect_uri"] = grant.redirectUri;

    const std::string body =
        EncodeBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + EncodeBase64Url(Dump(claims));
    return body + "." + Signature(kind, body);
  }

  std::optional<Grant> RedeemCode(const Form& form) const {
    const std::optional<Grant> grant = Verify(kCode, Field(form, "code"));
    if (!grant || grant->clientId != Field(form, "client_id") ||
        grant->redirectUri != Field(form, "redirect_uri")) {
      return std::nullopt;
    }
    return Grant{grant->user, grant->audience, grant->clientId};
  }

  // The request may name another resource, but not another user.
  std::optional<Grant> RedeemRefreshToken(const Form& form) const {
    const std::string_view token = Field(form, "refresh_token");
    if (!token.starts_with(kRefreshTokenPrefix)) return std::nullopt;
    std::optional<Grant> grant = Verify(kRefreshToken, token.substr(kRefreshTokenPrefix.size()));

    const std::string_view hint = Field(form, "login_hint");
    if (!grant || (!hint.empty() && !IsSameAddress(hint, grant->user))) return std::nullopt;
    const std::string_view resource = Field(form, "resource");
    if (!resource.empty()) grant->audience = resource;
    return grant;
  }

  TokenResponse IssueTokens(const Grant& grant) const {
    const int64_t now = Now();
    const int64_t lifetime = tenant_.tokenLifetime.count();
    const std::string accessToken = SignAccessToken(grant);
    json body = {
        {"token_type", "Bearer"},
        {"scope", "documents"},
        {"access_token", accessToken},
        {"id_token", Sign(kIdToken, {grant.user, grant.clientId}, tenant_.tokenLifetime)},
        {"refresh_token",
         std::string(kRefreshTokenPrefix) + Sign(kRefreshToken, grant, kRefreshTokenLifetime)},
        {"not_before", std::to_string(now)},
        {"expires_in", lifetime},
        {"expires_on", std::to_string(now + lifetime)},
    };
    if (tenant_.withholdsAccessTokens) body.erase("access_token");
    return {TokenResponse::kOk, Dump(body), body.value("access_token", "")};
  }

  const TenantStore& store_;
  Tenant tenant_;
};

}  // namespace

IdentityProvider::IdentityProvider(TenantStore store) : store_(std::move(store)) {}

std::optional<TokenResponse> IdentityProvider::SignIn(const SignInRequest& request) const {
  const Server server(store_);
  if (!server.Answers(request.authorizeUrl, kAuthorizePath)) return std::nullopt;
  const std::optional<std::string> code = server.Authorize(request);
  if (!code) return Refusal("access_denied");

  if (!server.Answers(request.tokenUrl, kTokenPath)) return std::nullopt;
  return server.Exchange({{"grant_type", request.grantType},
                          {"code", *code},
                          {"client_id", request.clientId},
                          {"redirect_uri", request.redirectUri}});
}

std::optional<TokenResponse> IdentityProvider::Post(std::string_view url,
                                                    std::string_view formBody) const {
  const Server server(store_);
  if (!server.Answers(url, kTokenPath)) return std::nullopt;
  const std::optional<Form> form = ParseForm(formBody);
  return form ? server.Exchange(*form) : Refusal("invalid_request");
}

std::string IdentityProvider::IssueAccessToken(std::string_view user,
                                               std::string_view resource) const {
  return Server(store_).SignAccessToken({std::string(user), std::string(resource)});
}

std::optional<std::string> IdentityProvider::VerifyAccessToken(std::string_view token,
                                                               std::string_view resource) const {
  const std::optional<Grant> grant = Server(store_).Verify(kAccessToken, token);
  if (!grant || grant->audience != resource) return std::nullopt;
  return grant->user;
}

}  // namespace standin

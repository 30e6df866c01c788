#include "standins/host/account/web.h"

#include "standins/host/account/user.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/streams.h"
#include "standins/host/gate.h"
#include "standins/host/values/cabinets.h"
#include "standins/tenant/identity_provider.h"

namespace standin {
namespace {

// A provider that cannot read its tenant is one that does not answer.
template <typename Request>
std::optional<TokenResponse> AskProvider(Request request) {
  try {
    return request(IdentityProvider(TenantStore(Configuration::Get().TenantFolder())));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

namespace web {

constexpr char kName[] = "web";

QSBool PerformOAuth2Authentication(QSCabinet endpointCabinet, QSCabinet requestCabinet,
                                   QSCabinet tokenRequest, QSCabinet result) {
  const QSCabinetRec& endpoints = CabinetOf(endpointCabinet);
  const QSCabinetRec& request = CabinetOf(requestCabinet);
  User& user = User::Get();
  user.signIns.push_back({endpoints.Clone(), request.Clone()});
  user.Ask(User::Question::kSignIn);
  if (user.cancelsSignIn) return false;

  const SignInRequest signIn = {
      .authorizeUrl = endpoints.StringAt("authorizeURL"),
      .tokenUrl = endpoints.StringAt("accesstokenURL"),
      .clientId = endpoints.StringAt("client_id"),
      .redirectUri = endpoints.StringAt("redirect_uri"),
      .resource = request.StringAt("resource"),
      .responseType = request.StringAt("response_type"),
      .grantType = CabinetOf(tokenRequest).StringAt("grant_type"),
      .user = user.email.empty() ? request.StringAt("login_hint") : user.email,
  };
  const std::optional<TokenResponse> answer =
      AskProvider([&](const IdentityProvider& provider) { return provider.SignIn(signIn); });
  if (!answer || answer->status != TokenResponse::kOk) return false;

  CabinetOf(result).Put("responsebody", QSCabinetRec::String{answer->body});
  CabinetOf(result).Put("access_token", QSCabinetRec::String{answer->accessToken});
  return true;
}

void MakeWebRequest(const char* url, const char* method, QSCabinet /*credentials*/,
                    QSCabinet options, int32_t* status, QSStream* response) {
  const bool* isForm = CabinetOf(options).FindAs<bool>("isxformurlencoded");
  if (std::string_view(method) != "POST" || !isForm || !*isForm) {
    throw HostError(kHostErrBadParameter);
  }
  const std::string body = CabinetOf(options).StringAt("body");
  User::Get().posts.push_back({url, body});

  std::optional<TokenResponse> answer =
      AskProvider([&](const IdentityProvider& provider) { return provider.Post(url, body); });
  if (!answer) return;
  *response = Streams::Get().Lend(std::make_unique<StringReader>(std::move(answer->body)));
  *status = answer->status;
}

void RequestPage(const char* url) { User::Get().requestedPages.emplace_back(url); }

}  // namespace web
}  // namespace

constinit const WebOps kWebOps = {
    ENTRY(web, PerformOAuth2Authentication),
    ENTRY(web, MakeWebRequest),
    ENTRY(web, RequestPage),
};

}  // namespace standin

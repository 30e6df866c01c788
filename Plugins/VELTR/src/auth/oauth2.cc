/*
 * Gets tokens in two ways that the host carries out: a sign-in shown to the user, and a silent
 * POST of a refresh token. Inputs and results travel in host cabinets, built here for one call and
 * released when it is over. With the external browser, a sign-in first tries the refresh token
 * remembered from the last one and shows the browser when that brings no access token. Both ways
 * parse the response with ParseTokenResponse. The setting for saving credentials then decides
 * whether the response is stored as well or merely copied into the caller's tokens.
 */
#include "auth/oauth2.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "auth/authority.h"
#include "auth/encodings.h"
#include "auth/identity.h"
#include "base/edition.h"
#include "base/log.h"
#include "base/settings.h"
#include "host/handles.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/qs_extra.h"
#include "resources/localized_strings.h"
#include "ui/progress_monitor.h"

namespace veltr::VELTRUtils {
namespace {

constexpr int32_t kHttpOk = 200;
// The status before the request is made. If the host reports none, PostRefresh sees a value that
// differs from kHttpOk and treats the request as failed.
constexpr int32_t kNoHttpStatus = -1;
constexpr uint32_t kSignedInProgress = 2;

// Of the last sign-in in the external browser: it spares the user another trip there.
RefreshToken gExternalBrowserRefreshToken;

bool UsesExternalBrowser() { return gMorvViewUserInterfaceHFT->features.UsesExternalBrowser(); }

// A sign-in in the external browser marks each of its stages by fetching a page.
void RequestStagePage(const char* page) {
  const std::string url = std::string(settings::kAssetOrigin) + "/assets/veltr/extauth/" + page;
  gMorvViewUserInterfaceHFT->web.RequestPage(url.c_str());
}

UniqueCabinet EndpointCabinet(const TokenRequest& request) {
  const std::string tokenUrl = TokenUrlOf(request.authority);
  UniqueCabinet cabinet = NewCabinet();
  PutStringCopy(cabinet.get(), "authorizeURL", request.authority);
  PutStringCopy(cabinet.get(), "redirect_uri", request.redirectUri);
  PutStringCopy(cabinet.get(), "client_id", request.clientId);
  PutStringCopy(cabinet.get(), "accesstokenURL", tokenUrl);
  WriteLogLine("[VELTRUtils] Authority : ", request.authority);
  WriteLogLine("[VELTRUtils] RedirectUri : ", request.redirectUri);
  WriteLogLine("[VELTRUtils] ClientId : ", request.clientId);
  WriteLogLine("[VELTRUtils] AuthTokenUrl : ", tokenUrl);
  return cabinet;
}

// Without memory for it, the host places the window.
void PutWindowRect(QSCabinet cabinet) {
  const double scale = gMorvViewUserInterfaceHFT->features.GetDisplayScale(0);
  // The cast cuts off fractions: at a scale of 1.25, 150 becomes 187.5 and then 187, while 1000
  // becomes 1250.
  const auto scaled = [scale](int32_t pixels) { return static_cast<int32_t>(pixels * scale); };
  const QVRect32 rect = {scaled(100), scaled(150), scaled(1000), scaled(800)};
  // The rectangle is copied to the heap because `rect` ends with this function, while the cabinet
  // that points to the copy is read later, during the host's sign-in call.
  if (HeapPtr<void> block{MemDupOnHeap(&rect, sizeof(rect))}) {
    HandOver(gQSExtraHFT->cabinets.PutPointer, std::move(block), cabinet, "window_rect_pointer",
             "QVRect32*");
  }
}

UniqueCabinet RequestCabinet(const TokenRequest& request, bool externalBrowser) {
  const auto putBool = gQSExtraHFT->cabinets.PutBool;
  UniqueCabinet cabinet = NewCabinet();
  putBool(cabinet.get(), "IsVELTROAauthV2", true);
  putBool(cabinet.get(), "IsVELTRPolicyAuth", request.side == Side::kPolicy);
  putBool(cabinet.get(), "iswindowresizable", true);
  // Just one of the two keys is written, with the value true. The other stays absent, which is not
  // the same as writing it as false.
  putBool(cabinet.get(), externalBrowser ? "showCancelButtonIfIdle" : "promptforieupgrade", true);
  PutStringCopy(cabinet.get(), "resource", request.resource);
  PutStringCopy(cabinet.get(), "response_type", "code");
  // An unknown user leaves the key out altogether, so that the sign-in does not start from an
  // empty hint.
  if (!request.userId.empty()) PutStringCopy(cabinet.get(), "login_hint", request.userId);
  PutWindowRect(cabinet.get());
  WriteLogLine("[VELTRUtils] Resource : ", request.resource);
  WriteLogLine("[VELTRUtils] UserId : ", request.userId);
  return cabinet;
}

// The host's result cabinet; null when the user did not sign in.
UniqueCabinet ShowSignIn(const TokenRequest& request, bool externalBrowser) {
  // The three input cabinets stay in named locals because the host call below receives bare
  // pointers; they must live until it returns.
  const UniqueCabinet endpoints = EndpointCabinet(request);
  const UniqueCabinet parameters = RequestCabinet(request, externalBrowser);
  const UniqueCabinet tokenRequest = NewCabinet();
  PutStringCopy(tokenRequest.get(), "grant_type", "authorization_code");
  UniqueCabinet result = NewCabinet();

  WriteLogLine("[VELTRUtils] Before Calling PerformOAuth2Authentication");
  const bool signedIn = gMorvViewUserInterfaceHFT->web.PerformOAuth2Authentication(
      endpoints.get(), parameters.get(), tokenRequest.get(), result.get());
  WriteLogLine("[VELTRUtils] After Calling PerformOAuth2Authentication");

  // The progress moves on whether or not the user signed in, for the window is gone in both cases.
  // The policy side leaves it alone, as the monitor's stages here belong to protection.
  ProgressMonitorHelper& progress = GetProgressMonitorHelper();
  if (request.side == Side::kProtection && progress.IsActive()) {
    progress.SetValue(kSignedInProgress);
    progress.SetText(NewLocalizedText(IDS_PROGMON_STAGE3).get());
  }
  // After a cancelled sign-in the caller gets null, and the unused result cabinet is released here
  // on return.
  return signedIn ? std::move(result) : nullptr;
}

std::optional<OAuth2Tokens> SignInInteractively(const TokenRequest& request, bool externalBrowser) {
  const UniqueCabinet result = ShowSignIn(request, externalBrowser);
  const std::string body = GetStringCopy(result.get(), "responsebody");
  const std::optional<CredentialRecord> response = result ? ParseTokenResponse(body) : std::nullopt;
  // Two cases end here: the user did not sign in, or the response has a lifetime from which no
  // expiry can be computed. A body without an access token is not one of them, since
  // ParseTokenResponse leaves that member empty and still returns a record.
  if (!response) {
    WriteLogLine("[VELTRUtils] Authentication Failed");
    ClearSessionUserID();
    if (externalBrowser) RequestStagePage("fail.zip");
    return std::nullopt;
  }

  WriteLogLine("[VELTRUtils] Authentication Passed");
  OAuth2Tokens tokens;
  LoadSaveCredentialsVal();  // The e-mail dialog may have changed it.
  if (GetSaveCredentialsVal()) {
    parseAndSaveOAuth2Data(body, tokens, request.authority, request.resource, request.side);
  } else {
    AdoptTokens(*response, tokens);
  }
  // The host's own entry has the last word over the access token from the body. It also fills the
  // gap when parseAndSaveOAuth2Data declines a body that lacks an access token or an expiry; the
  // refresh token and the expiry then stay empty.
  tokens.accessToken = GetStringCopy(result.get(), "access_token");

  if (externalBrowser) {
    RequestStagePage("pass_auth.zip");
    // Kept in memory whatever the setting for saving says. The authority goes with it, since
    // RefreshAccessToken compares its origin with that of the next request.
    if (!response->refreshToken.empty()) {
      gExternalBrowserRefreshToken = {response->refreshToken, request.authority};
    }
  }
  return tokens;
}

std::optional<OAuth2Tokens> SignInThroughBrowser(const TokenRequest& request) {
  WriteLogLine("[VELTRUtils] Using External Browser Authentication");
  RequestStagePage("use.zip");
  if (!gExternalBrowserRefreshToken.value.empty()) {
    OAuth2Tokens tokens;
    RefreshAccessToken(request, gExternalBrowserRefreshToken, tokens);
    // The token is tested, not the returned bool: RefreshAccessToken also returns false when a
    // good token arrived but could not be saved, and that token still spares the user a sign-in.
    if (!tokens.accessToken.empty()) {
      RequestStagePage("pass_refresh.zip");
      return tokens;
    }
    // Forgotten after one failure, so that the next sign-in does not try it again. This also
    // happens when the new request goes to another origin, where RefreshAccessToken gives up
    // without sending anything.
    gExternalBrowserRefreshToken = {};
  }
  return SignInInteractively(request, true);
}

// Builds the form body. With the external browser it is login_hint, resource, grant_type and
// refresh_token, in that order; otherwise just the last two. The values are encoded because a bare
// "&" or "=" inside a token would be read as a border between fields.
std::string RefreshBody(const TokenRequest& request, std::string_view refreshToken) {
  std::string body;
  if (UsesExternalBrowser()) {
    body = "login_hint=" + UrlEncode(request.userId);
    body += "&resource=" + UrlEncode(request.resource) + "&";
  }
  return body + "grant_type=refresh_token&refresh_token=" + UrlEncode(refreshToken);
}

// The body of a successful response.
std::optional<std::string> PostRefresh(const std::string& url, std::string_view refreshToken,
                                       std::string_view body) {
  const UniqueCabinet credentials = NewCabinet();
  PutStringCopy(credentials.get(), "refresh_token", refreshToken);
  const UniqueCabinet options = NewCabinet();
  gQSExtraHFT->cabinets.PutBool(options.get(), "isxformurlencoded", true);
  PutStringCopy(options.get(), "body", body);

  int32_t status = kNoHttpStatus;
  QSStream stream = nullptr;
  gMorvViewUserInterfaceHFT->web.MakeWebRequest(url.c_str(), "POST", credentials.get(),
                                                options.get(), &status, &stream);
  // Takes charge of the stream before the status is looked at, so that the body of an error
  // response is released too.
  const UniqueStream response(stream);
  WriteLogLine("[VELTRUtils] After Making Web Request");
  if (status != kHttpOk || !response) return std::nullopt;

  const StreamOps& streams = gMorvSupportHFT->streams;
  // The buffer gets the announced length and is then cut to the count that Read returns. A short
  // read therefore leaves no trailing zero bytes for the JSON parser.
  std::string text(streams.Length(stream), '\0');
  text.resize(streams.Read(text.data(), 1, text.size(), stream));
  return text;
}

}  // namespace

std::string GetRedirectURI() {
  const bool reader = IsReaderEdition();
  if (!UsesExternalBrowser()) {
    const std::string host = reader ? settings::kReaderRedirectHost : settings::kFullRedirectHost;
    return "https://" + host + "/authorize";
  }
  // The full product can run as a reader too, and has then still registered only its own scheme.
  const char* variant = gMorvViewUserInterfaceHFT->features.GetProductVariant();
  // The reader scheme needs all three: the reader edition, a variant that is not null, and the
  // exact text "Reader". A reader edition with a null or different variant gets the other scheme.
  return reader && variant && std::strcmp(variant, "Reader") == 0 ? "reader2021.oauth2://miplogin"
                                                                  : "morvane2021.oauth2://miplogin";
}

std::optional<OAuth2Tokens> PerformOAUTH2RMS(const TokenRequest& request) {
  WriteLogLine("[VELTRUtils] PerformOAUTH2RMS");
  std::optional<OAuth2Tokens> tokens =
      UsesExternalBrowser() ? SignInThroughBrowser(request) : SignInInteractively(request, false);
  WriteLogLine("[VELTRUtils] PerformOAUTH2RMS");
  return tokens;
}

bool RefreshAccessToken(const TokenRequest& request, const RefreshToken& refreshToken,
                        OAuth2Tokens& tokens) {
  WriteLogLine("VELTRUtils::RefreshAccessToken");
  if (request.clientId.empty() || refreshToken.value.empty()) return false;

  const std::string url = TokenUrlOf(request.authority);
  WriteLogLine("VELTRUtils::RefreshAccessToken AuthTokenUrl : ", url);
  // Compares the very URL that is posted to, not the authority it was derived from, and does so
  // before the body with the token is built.
  if (!IsSameOrigin(url, refreshToken.issuer)) return false;

  const std::optional<std::string> body =
      PostRefresh(url, refreshToken.value, RefreshBody(request, refreshToken.value));
  const std::optional<CredentialRecord> response = body ? ParseTokenResponse(*body) : std::nullopt;
  if (!response || response->accessToken.empty()) return false;

  tokens.refreshToken = refreshToken.value;  // It stays good when the response has no new one.
  if (GetSaveCredentialsVal()) {
    // Here the outcome of saving is the outcome of the refresh. `tokens` may thus hold a new
    // access token although false is returned, so a caller that can do without the saving must
    // look at the token itself.
    return parseAndSaveOAuth2Data(*body, tokens, request.authority, request.resource, request.side);
  }
  AdoptTokens(*response, tokens);
  return true;
}

}  // namespace veltr::VELTRUtils

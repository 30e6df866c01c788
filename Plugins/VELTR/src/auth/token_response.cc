/*
 * Turns a provider's JSON response into a credential record, saves it for one side, and answers
 * questions about saved tokens. ParseTokenResponse reads the members and works out an expiry where
 * only a lifetime is given; AdoptTokens then copies the result without wiping older values that
 * the response does not replace. The ID token is kept across refreshes because the user's address
 * and tenant are read from it later. Expiries are decimal text, and two margins make a token count
 * as due before it really ends.
 */
#include "auth/token_response.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "auth/encodings.h"
#include "auth/identity.h"
#include "base/log.h"
#include "host/frame.h"
#include "json/json_document.h"

namespace veltr {
namespace {

// Both margins add up for a lifetime. With 3600 seconds received at time 1000000, the expiry is
// 1000000 - 120 + 3600 = 1003480, and the token is due from 1003451 on, 149 seconds before its
// real end. An expires_on from the provider gets the second margin only.
constexpr int64_t kExpiryMarginSeconds = 120;
constexpr int64_t kRefreshMarginSeconds = 30;

int64_t Now() { return std::time(nullptr); }

// Empty when there is no such string.
std::string StringAt(const JsonDocument& document, std::string_view path) {
  std::string text;
  JsonGetStringAtPath(document, path, text);
  return text;
}

// Providers write these as strings or as numbers.
std::string GetExpiresInOrExpiresOn(const JsonDocument& document, std::string_view path) {
  WriteLogLine("VELTRUtils::GetExpiresInOrExpiresOn");
  int64_t number = 0;
  // A number is turned into decimal text, so that later code meets one form. If the member is
  // neither a number nor a string, the result is empty.
  return JsonGetInt64AtPath(document, path, number) ? std::to_string(number)
                                                    : StringAt(document, path);
}

// Nothing for a lifetime that is no number, or that ends beyond what 64 bits hold.
std::optional<int64_t> ExpiryAfter(std::string_view lifetime) {
  int64_t seconds = 0;
  const char* const last = lifetime.data() + lifetime.size();
  const auto [end, error] = std::from_chars(lifetime.data(), last, seconds);
  const int64_t start = Now() - kExpiryMarginSeconds;
  // The whole text must be a number: "3600s" stops before its end and is refused, as is an empty
  // text. The limit is compared by subtraction because start + seconds could itself overflow.
  if (error != std::errc() || end != last || seconds > INT64_MAX - start) return std::nullopt;
  return start + seconds;
}

std::string SavedIdToken(Side side) {
  return VELTRUtils::GetSavedCredentials(side).value_or(CredentialRecord()).idToken;
}

// Logs the members that are no secrets; the access, refresh and ID tokens must stay out of the
// log.
void LogPublicValues(const CredentialRecord& record) {
  constexpr char kPrefix[] = "VELTRUtils::parseAndSaveOAuth2Data ";
  WriteLogLine(kPrefix, "Expires_in : ", record.expiresIn);
  WriteLogLine(kPrefix, "Expires_on : ", record.expiresOn);
  WriteLogLine(kPrefix, "Token_Type : ", record.tokenType);
  WriteLogLine(kPrefix, "Scope : ", record.scope);
  WriteLogLine(kPrefix, "Not_Before : ", record.notBefore);
  WriteLogLine(kPrefix, "Email Id : ", record.emailId);
}

}  // namespace

std::optional<CredentialRecord> ParseTokenResponse(std::string_view response) {
  JsonDocument document;
  document.Parse(response);
  CredentialRecord record;
  record.accessToken = StringAt(document, "[access_token]");
  record.refreshToken = StringAt(document, "[refresh_token]");
  record.expiresIn = GetExpiresInOrExpiresOn(document, "[expires_in]");
  record.expiresOn = GetExpiresInOrExpiresOn(document, "[expires_on]");
  record.idToken = StringAt(document, "[id_token]");
  record.tokenType = StringAt(document, "[token_type]");
  record.scope = StringAt(document, "[scope]");
  record.notBefore = StringAt(document, "[not_before]");

  if (!record.expiresIn.empty()) {
    // The lifetime is checked even if expires_on is present, so an unusable one rejects the whole
    // response. Where both are good, expires_on wins.
    const std::optional<int64_t> expiry = ExpiryAfter(record.expiresIn);
    if (!expiry) return std::nullopt;
    if (record.expiresOn.empty()) record.expiresOn = std::to_string(*expiry);
  }
  return record;
}

void AdoptTokens(const CredentialRecord& response, OAuth2Tokens& tokens) {
  tokens.accessToken = response.accessToken;
  // Empty members leave the old values standing. RefreshAccessToken relies on this when it puts
  // the old refresh token into `tokens` beforehand.
  if (!response.refreshToken.empty()) tokens.refreshToken = response.refreshToken;
  if (!response.expiresOn.empty()) tokens.expiresOn = response.expiresOn;
}

std::string ReadIdTokenClaim(std::string_view idToken, std::string_view claim) {
  const size_t firstDot = idToken.find('.');
  if (firstDot == std::string_view::npos) return {};
  const size_t secondDot = idToken.find('.', firstDot + 1);
  if (secondDot == std::string_view::npos) return {};

  return ContainOr({}, [&] {
    // The claims are the middle one of three parts: in "aa.bb.cc" the dots are at 2 and 5, so the
    // part starts at 3 and is 2 long, "bb". It is written in the URL alphabet, hence the two
    // replacements before the ordinary Base64 decoding.
    std::string payload(idToken.substr(firstDot + 1, secondDot - firstDot - 1));
    std::replace(payload.begin(), payload.end(), '-', '+');
    std::replace(payload.begin(), payload.end(), '_', '/');
    JsonDocument claims;
    claims.Parse(Base64Decode(payload));
    return StringAt(claims, std::string("[").append(claim).append("]"));
  });
}

bool VELTRUtils::parseAndSaveOAuth2Data(std::string_view response, OAuth2Tokens& tokens,
                                        const std::string& authority, const std::string& resource,
                                        Side side) {
  WriteLogLine("VELTRUtils::parseAndSaveOAuth2Data");
  std::optional<CredentialRecord> record = ParseTokenResponse(response);
  // Checked before anything is changed, so an incomplete response touches neither `tokens`, the
  // stored credentials nor the session's user.
  if (!record || record->accessToken.empty() || record->expiresOn.empty()) return false;

  // A refresh may answer without an ID token. Without the saved one, storing this record would
  // lose the tenant that GetSavedTenantId reads.
  if (record->idToken.empty()) record->idToken = SavedIdToken(side);
  record->emailId = ReadIdTokenClaim(record->idToken, "upn");
  if (record->emailId.empty()) GetUserID(record->emailId, false, true);
  record->authority = authority;
  record->resource = resource;
  LogPublicValues(*record);

  AdoptTokens(*record, tokens);
  const bool stored = CCredentialManager::GetInstance().setCredentials(
      GetCredentialProfileId(side).c_str(), *record);
  SetSessionUserID(record->emailId);
  return stored;
}

bool VELTRUtils::ShouldRefreshAccessToken(const std::string& expiresOn) {
  WriteLogLine("VELTRUtils::ShouldRefreshAccessToken");
  // An expiry that is no number reads as 0, which is long past.
  const bool due = !expiresOn.empty() &&
                   std::strtoll(expiresOn.c_str(), nullptr, 10) < Now() + kRefreshMarginSeconds;
  WriteLogLine("VELTRUtils::ShouldRefreshAccessToken Returned ", due ? "TRUE" : "FALSE");
  return due;
}

std::optional<std::string> VELTRUtils::GetSavedTenantId() {
  const std::string idToken = SavedIdToken(Side::kProtection);
  if (!ReadIdTokenClaim(idToken, "idp").empty()) return std::nullopt;
  // An empty result and no result differ: DifferOnlyByOwnTenant accepts an account of unknown
  // tenant for the common authority, but not a guest.
  return ReadIdTokenClaim(idToken, "tid");
}

}  // namespace veltr

/*
 * Checks signing in, refreshing and verifying tokens, along with the form and Base64 parsing and
 * the HMAC beside them. The fixture's request_ succeeds as it stands, and the refusal tests spoil
 * one part of a copy at a time. A refused request still gets a response with status 400, whereas a
 * wrong address or an unreachable tenant gets none at all.
 */
#include "standins/tenant/identity_provider.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "standins/tenant/crypto.h"
#include "standins/tenant/default_tenant.h"
#include "standins/tenant/form.h"
#include "tests/support/temp_tenant.h"

namespace standin {
namespace {

using nlohmann::json;

const std::string kTokenUrl = std::string(kAuthority) + "/oauth2/token/";

// Escapes every byte, even those that need none. The first digit is upper case and the second
// lower, so byte 0xAF becomes "%Af" and "/" becomes "%2f".
std::string Escape(std::string_view text) {
  std::string escaped;
  // The byte must be unsigned, or values above 127 could give a negative index into the digits.
  for (const unsigned char byte : text) {
    escaped += {'%', "0123456789ABCDEF"[byte / 16], "0123456789abcdef"[byte % 16]};
  }
  return escaped;
}

class IdentityProviderTest : public testing::Test {
 protected:
  json SignIn() const { return json::parse(provider_.SignIn(request_).value().body); }

  TokenResponse Refresh(const std::string& token, const std::string& prefix = "") const {
    // The token goes into the form as it is, so callers escape it first, and a prefix has to end
    // with "&".
    return provider_.Post(kTokenUrl, prefix + "grant_type=refresh_token&refresh_token=" + token)
        .value();
  }

  test::TempTenant tenant_;
  IdentityProvider provider_{*tenant_};
  // The user is written in mixed case on purpose: the tokens must name kReader in the tenant's own
  // spelling.
  SignInRequest request_{std::string(kAuthority) + "/oauth2/authorize",
                         kTokenUrl,
                         "client",
                         "https://app.example.com/authorize",
                         kPolicyResource,
                         "code",
                         "authorization_code",
                         "Reader@Example.com"};
};

TEST_F(IdentityProviderTest, SignsInAListedUser) {
  const TokenResponse response = provider_.SignIn(request_).value();
  ASSERT_EQ(response.status, 200);
  const json body = json::parse(response.body);
  EXPECT_EQ(body["access_token"], response.accessToken);
  EXPECT_EQ(body["expires_in"], 3600);
  EXPECT_EQ(provider_.VerifyAccessToken(response.accessToken, kPolicyResource), kReader);

  const std::string id = body["id_token"];
  // The claims are the middle of three parts divided by dots. For "aa.bbb.c", start is 3 and the
  // last dot is at 6, so three characters are taken.
  const size_t start = id.find('.') + 1;
  const json claims = json::parse(DecodeBase64Url(id.substr(start, id.rfind('.') - start)).value());
  EXPECT_EQ(claims["upn"], kReader);
  EXPECT_EQ(claims["tid"], kTenantId);
}

TEST_F(IdentityProviderTest, RefusesAnImproperSignIn) {
  for (const auto field : {&SignInRequest::user, &SignInRequest::clientId, &SignInRequest::resource,
                           &SignInRequest::responseType, &SignInRequest::grantType}) {
    // A fresh copy each round leaves exactly one field blank.
    SignInRequest request = request_;
    request.*field = "";
    const TokenResponse response = provider_.SignIn(request).value();
    EXPECT_EQ(response.status, 400);
    EXPECT_EQ(response.accessToken, "");
  }
  request_.user = "stranger@example.com";
  EXPECT_EQ(SignIn()["error"], "access_denied");
}

TEST_F(IdentityProviderTest, AnswersOnlyAtItsOwnAuthorityWhileReachable) {
  for (const auto field : {&SignInRequest::authorizeUrl, &SignInRequest::tokenUrl}) {
    // The first ".com" in one URL becomes ".org" while the other URL stays right, so both must be
    // checked. A URL without ".com" would make replace throw.
    SignInRequest request = request_;
    (request.*field).replace((request.*field).find(".com"), 4, ".org");
    EXPECT_FALSE(provider_.SignIn(request));
  }
  EXPECT_FALSE(provider_.Post("https://login.example.org/oauth2/token/", "a=b"));

  tenant_->Edit([](Tenant& tenant) { tenant.reachable = false; });
  EXPECT_FALSE(provider_.SignIn(request_));
  EXPECT_FALSE(provider_.Post(kTokenUrl, "a=b"));
}

TEST_F(IdentityProviderTest, RefreshesForTheSameUserOnly) {
  const json first = SignIn();
  const std::string raw = first["refresh_token"];
  const std::string token = Escape(raw);

  EXPECT_EQ(provider_.VerifyAccessToken(Refresh(token).accessToken, kPolicyResource), kReader);
  // The hint names the token's own user, and the resource differs from that of the sign-in, which
  // a refresh allows.
  const std::string other =
      "login_hint=" + Escape(kReader) + "&resource=" + Escape(kProtectionResource) + "&";
  EXPECT_EQ(provider_.VerifyAccessToken(Refresh(token, other).accessToken, kProtectionResource),
            kReader);

  EXPECT_EQ(Refresh(token, "login_hint=" + Escape(kOwner) + "&").status, 400);
  // This is the same token without escaping, so the form alone is the reason for the refusal.
  EXPECT_EQ(Refresh(raw).status, 400);
  const std::string accessToken = first["access_token"];
  // Encoded JSON that opens with a brace and a quote begins with "ey". This keeps what precedes it
  // in the refresh token and appends an access token, which must not pass as a refresh token.
  EXPECT_EQ(Refresh(Escape(raw.substr(0, raw.find("ey")) + accessToken)).status, 400);
}

TEST_F(IdentityProviderTest, AcceptsOnlyItsOwnLiveAccessTokens) {
  const std::string token = provider_.IssueAccessToken(kReader, kPolicyResource);
  const std::string owners = provider_.IssueAccessToken(kOwner, kPolicyResource);
  const test::TempTenant foreign;
  // After two malformed tokens come the owner's claims with the signature of the reader's token,
  // and a token with its signature cut off. The last three are properly issued, but for another
  // resource, an unlisted user and another tenant.
  const std::string refused[] = {
      "",
      "..",
      owners.substr(0, owners.rfind('.')) + token.substr(token.rfind('.')),
      token.substr(0, token.rfind('.') + 1),
      provider_.IssueAccessToken(kReader, kProtectionResource),
      provider_.IssueAccessToken("stranger@example.com", kPolicyResource),
      IdentityProvider(*foreign).IssueAccessToken(kReader, kPolicyResource),
  };
  for (const std::string& bad : refused) {
    EXPECT_FALSE(provider_.VerifyAccessToken(bad, kPolicyResource)) << bad;
  }

  // With no lifetime, a token has expired as soon as it is issued.
  tenant_->Edit([](Tenant& tenant) { tenant.tokenLifetime = {}; });
  EXPECT_FALSE(
      provider_.VerifyAccessToken(provider_.SignIn(request_)->accessToken, kPolicyResource));
  // The earlier token keeps the expiry that it was issued with, so the edit does not touch it.
  EXPECT_TRUE(provider_.VerifyAccessToken(token, kPolicyResource));
}

TEST(Form, IsParsedStrictly) {
  // A plus sign means a space, hex digits may have either case, names are decoded too, and a value
  // may be empty.
  EXPECT_EQ(ParseForm("a=1+2%2b%3D&b%20="), (Form{{"a", "1 2+="}, {"b ", ""}}));
  // Among these are a missing "=", an empty or repeated name, a trailing "&", broken escapes and
  // characters that should have been escaped. "%-1" catches number parsing that accepts a sign.
  for (const char* bad :
       {"", "a", "=1", "a=1&", "a=1&a=2", "a=1=2", "a=%4", "a=%4g", "a=%-1", "a=b c", "a=b/c"}) {
    EXPECT_FALSE(ParseForm(bad)) << bad;
  }
}

TEST(Crypto, MatchesThePublishedVectors) {
  // RFC 4231, test case 2.
  EXPECT_EQ(EncodeBase64Url(Hmac("Jefe", "what do ya want for nothing?")),
            "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM");
  EXPECT_EQ(DecodeBase64Url("Zm9vYg"), "foob");
  EXPECT_EQ(DecodeBase64Url("-_8"), "\xFB\xFF");
  // "Zm9vYh" differs from "Zm9vYg" only in spare bits, which must be zero so that each value has
  // one spelling. In "Zm9vA" the last character's six bits cannot fill a byte. Padding and the
  // "+/" alphabet are refused too.
  for (const char* bad : {"Zm9vYh", "Zm9vA", "Zg==", "+/8"})
    EXPECT_FALSE(DecodeBase64Url(bad)) << bad;
}

}  // namespace
}  // namespace standin

// The texts and lists that sign-in and the permissions dialog deal in.

#include <ctime>

#include "auth/authority.h"
#include "auth/encodings.h"
#include "auth/token_response.h"
#include "auth/user_permissions.h"
#include "platform/os/system.h"
#include "tests/veltr/auth/auth_test.h"

namespace veltr {
namespace {

using namespace VELTRUtils;
using testing::ElementsAre;
using Permissions = standin::User::Permissions;

TEST(EncodingTest, Base64GoesBothWaysAndNeedsNoPadding) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"M", "TQ=="},
                                                       {"Ma", "TWE="},
                                                       {"Man", "TWFu"},
                                                       {{"\xFB\xFF\0\x80", 4}, "+/8AgA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
    EXPECT_EQ(Base64Decode(text.substr(0, text.find('='))), bytes);
  }
  EXPECT_EQ(Base64Decode("\xFF-_\x80T"), "\xFF\xFF\xFF\x4F");
}

TEST(EncodingTest, UrlEncodeLeavesOnlyUnreservedCharacters) {
  EXPECT_EQ(UrlEncode("aZ9-._~ &=+/\xC3\xA9"), "aZ9-._~%20%26%3D%2B%2F%C3%A9");
}

TEST(AuthorityTest, OriginIsSchemeHostAndPortAndNothingAmbiguous) {
  constexpr char kIssuer[] = "https://login.example.com/tenant/oauth2/authorize";
  for (const char* url : {"https://login.example.com", "HTTPS://Login.Example.COM/other",
                          "https://login.example.com:443/a@b"}) {
    EXPECT_TRUE(IsSameOrigin(url, kIssuer)) << url;
  }
  for (const char* url :
       {"", "login.example.com", "http://login.example.com/", "http://login.example.com:443/",
        "https://login.example.com:8443/", "https://login.example.com:65979/",
        "https://login.example.com:/", "https://login.example.com.example.org/",
        "https://login.example.com@example.org/", "https://login.example.com:443@example.org/",
        "https://example.org@login.example.com/", "https://example.org\\@login.example.com/",
        "https://login.example.com\\.example.org/", "https://login.example.com#@example.org/",
        "https://login.example.com?@example.org/", "https://login.example.com%2f.example.org/",
        "https://login.example.com/\r\nHost: example.org", "https:///login.example.com/",
        "https://example.org/https://login.example.com/"}) {
    EXPECT_FALSE(IsSameOrigin(url, kIssuer)) << url;
  }
  EXPECT_TRUE(IsSameOrigin("http://[::1]/a", "http://[::1]:80/b"));
  EXPECT_FALSE(IsSameOrigin("https://a@example.org/", "https://a@example.org/"));
}

TEST(AuthorityTest, TokenUrlReplacesTheLastAuthorize) {
  EXPECT_EQ(TokenUrlOf("https://example.com/authorize/oauth2/authorize?a=1"),
            "https://example.com/authorize/oauth2/token/");
  EXPECT_EQ(TokenUrlOf("https://example.com/login"), "https://example.com/login");
  EXPECT_EQ(TokenUrlOf("https://authorize.example.com/a"), "https://authorize.example.com/a");
}

using TokenResponseTest = test::AuthTest;

TEST_F(TokenResponseTest, ExpiryIsGivenOrEndsTwoMinutesEarly) {
  for (const char* response : {R"({"expires_in": 3600})", R"({"expires_in": "3600"})"}) {
    const std::time_t before = std::time(nullptr);
    const int64_t expiry = std::stoll(ParseTokenResponse(response).value().expiresOn);
    EXPECT_GE(expiry, before + 3480);
    EXPECT_LE(expiry, std::time(nullptr) + 3480);
  }
  EXPECT_EQ(ParseTokenResponse(R"({"expires_in": 1, "expires_on": 5000000000})").value().expiresOn,
            "5000000000");
  for (const char* response : {R"({"expires_in": "soon"})", R"({"expires_in": "60s"})",
                               R"({"expires_in": 9223372036854775807})"}) {
    EXPECT_EQ(ParseTokenResponse(response), std::nullopt) << response;
  }
}

TEST_F(TokenResponseTest, RefreshIsDueInTheLastHalfMinute) {
  EXPECT_TRUE(ShouldRefreshAccessToken(std::to_string(std::time(nullptr) + 29)));
  EXPECT_TRUE(ShouldRefreshAccessToken("never"));
  EXPECT_FALSE(ShouldRefreshAccessToken("4294967297"));
  EXPECT_FALSE(ShouldRefreshAccessToken(""));
}

TEST_F(TokenResponseTest, ClaimsAreInTheUrlSafeAlphabet) {
  EXPECT_EQ(ReadIdTokenClaim("h.eyJ1cG4iOiI-Pj4_Pz8ifQ.s", "upn"), ">>>???");
  for (const char* token : {"", "h.eyJ1cG4iOiI-Pj4_Pz8ifQ", "h..s", "h.!!!.s"}) {
    EXPECT_EQ(ReadIdTokenClaim(token, "upn"), "") << token;
  }
}

class PermissionsDialogTest : public test::AuthTest {
 protected:
  const std::vector<UserRights> earlier = {{{"custom"}, {"VIEW"}}, {{"x", "custom"}, {"COMMENT"}}};
  AdhocRightsStore store = {earlier, mipns::Ticks(1)};
};

TEST_F(PermissionsDialogTest, LevelsBecomeRightsAndRightsBecomeRoles) {
  user.permissions = Permissions{.grants = {{"f", "FullControl"},
                                            {"r1", "Read"},
                                            {"custom", "Custom"},
                                            {"new", "Custom"},
                                            {"c", "Change"},
                                            {"nobody", "Other"},
                                            {"r2", "Read"}},
                                 .print = true};
  ASSERT_TRUE(ShowUDPDialog(store, "owner@example.com"));
  EXPECT_EQ(store.expiry.count(), 0);
  EXPECT_EQ(store.rights, (std::vector<UserRights>{
                              {{"custom"}, {"COMMENT"}},
                              {{"new"}, {}},
                              {{"r1", "r2"}, {"VIEW", "PRINT"}},
                              {{"c"}, {"VIEW", "EXTRACT", "EDIT", "DOCEDIT", "PRINT"}},
                              {{"f"}, GetFullControlRights()},
                          }));
  EXPECT_EQ(ClassifyUserRights(false, true, store.rights),
            (std::vector<UserRole>{{"custom", "CUSTOM"},
                                   {"new", "CUSTOM"},
                                   {"r1", "READ"},
                                   {"r2", "READ"},
                                   {"c", "CHANGE"},
                                   {"f", "FULL CONTROL"}}));
  EXPECT_THAT(ClassifyUserRights(true, false,
                                 {{{"a"}, {"EXTRACT", "VIEW"}}, {{"b"}, {}}, {{"c"}, {"VIEW"}}}),
              ElementsAre(UserRole{"a", "READ"}, UserRole{"b", "CUSTOM"}, UserRole{"c", "CUSTOM"}));
}

TEST_F(PermissionsDialogTest, ExpiryIsTheLocalMidnightThatBeginsTheDay) {
  user.permissions = Permissions{{{"r", "Read"}}, "02/29/2040"};
  ASSERT_TRUE(ShowUDPDialog(store, "owner@example.com"));
  const std::tm end = os::LocalTime(ExpiryInSeconds(store.expiry)).value();
  EXPECT_EQ(std::tuple(end.tm_year, end.tm_mon, end.tm_mday, end.tm_hour, end.tm_min, end.tm_sec),
            std::tuple(140, 1, 29, 0, 0, 0));
}

TEST_F(PermissionsDialogTest, CancellingOrAnExpiryThatIsNoDateChangesNothing) {
  EXPECT_FALSE(ShowUDPDialog(store, "owner@example.com"));
  for (const char* date : {"tomorrow", "12/31", "12/31/2030/1", "31/12/2030", "02/30/2030",
                           "12/31/30", "12/31/2030x", "-1/01/2030", "257/01/2030", "01/01/99999"}) {
    user.permissions = Permissions{{{"r", "Read"}}, date};
    EXPECT_FALSE(ShowUDPDialog(store, "owner@example.com")) << date;
  }
  EXPECT_EQ(store.rights, earlier);
  EXPECT_EQ(store.expiry.count(), 1);
}

TEST_F(PermissionsDialogTest, LeaksNothingWhenTheHostRunsOutOfMemory) {
  user.permissions = Permissions{{{"r", "Read"}, {"c", "Change"}}, "12/31/2030"};
  uint64_t nth = 0;
  do {
    Gate().FailAllocation(++nth);
  } while (test::RaisedBy([&] { ShowUDPDialog(store, "owner@example.com"); }));
  EXPECT_GT(nth, 1u);
  EXPECT_EQ(store.rights.size(), 2u);
}

}  // namespace
}  // namespace veltr

// The identity, the credential store and the token ladder, against the tenant's identity provider.

#include <filesystem>

#include "auth/credential_store.h"
#include "auth/encodings.h"
#include "auth/identity.h"
#include "auth/injected_account.h"
#include "auth/token_ladder.h"
#include "base/settings.h"
#include "standins/host/core/preferences.h"
#include "standins/host/ui/progress.h"
#include "tests/veltr/auth/auth_test.h"
#include "ui/progress_monitor.h"

namespace veltr {
namespace {

using namespace VELTRUtils;
using standin::kOwner;
using standin::kPolicyResource;
using standin::kProtectionResource;
using standin::kReader;
using standin::Preferences;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const std::string kOwnAuthority = std::string(standin::kAuthority) + "/oauth2/authorize";
const std::string kOwnTokenUrl = std::string(standin::kAuthority) + "/oauth2/token/";
constexpr char kForeignAuthority[] = "https://example.org/common/oauth2/authorize";

// The provider's authority for another tenant.
std::string AuthorityOf(const std::string& tenant) {
  const std::string own = standin::kAuthority;
  return own.substr(0, own.rfind('/') + 1) + tenant + "/oauth2/authorize";
}

class SignInTest : public test::AuthTest {
 protected:
  // What a new run of the host starts with.
  static TokenLadder NewLadder(Side side = Side::kProtection) {
    return {"Test", side, TokenLadder::RefreshHint::kUserId};
  }

  static std::string Climb(TokenLadder& ladder, const std::string& authority = kOwnAuthority,
                           const char* resource = kProtectionResource) {
    ladder.SetAuthority(authority);
    ladder.SetResource(resource);
    ladder.Authenticate();
    return ladder.GetAccessToken();
  }

  static std::string ClimbInNewRun(const std::string& authority = kOwnAuthority,
                                   Side side = Side::kProtection) {
    TokenLadder fresh = NewLadder(side);
    return Climb(fresh, authority);
  }

  static void SaveCredentials() { Preferences::Get().Set("MicrosoftAIP/SaveCredentials", true); }

  static void EditSaved(const std::function<void(CredentialRecord&)>& edit,
                        Side side = Side::kProtection) {
    CredentialRecord record = GetSavedCredentials(side).value_or(CredentialRecord());
    edit(record);
    ASSERT_TRUE(store.setCredentials(GetCredentialProfileId(side).c_str(), record));
  }

  // Tokens that are good, but due for a refresh from the start.
  void IssueShortLivedTokens() const {
    tenant.Edit([](standin::Tenant& t) { t.tokenLifetime = std::chrono::seconds(29); });
  }

  static inline CCredentialManager& store = CCredentialManager::GetInstance();
  TokenLadder ladder = NewLadder();
};

TEST_F(SignInTest, IdentityComesFromTheSessionThenTheStoreThenTheUser) {
  std::string id = "stale";
  EXPECT_FALSE(GetUserID(id, false, true));
  EXPECT_EQ(id, "");
  EXPECT_FALSE(GetUserIdDialogShown());

  user.email.clear();
  EXPECT_FALSE(GetUserID(id, true, true));
  EXPECT_TRUE(GetUserIdDialogShown());

  user.email = "typed@example.com";
  EXPECT_TRUE(GetUserID(id, true, true));
  EditSaved([](CredentialRecord& r) { r.emailId = "policy@example.com"; }, Side::kPolicy);
  EXPECT_TRUE(GetUserID(id, true, true));
  EXPECT_EQ(id, "typed@example.com");

  ClearSessionUserID();
  EXPECT_TRUE(GetUserID(id, true, true));
  EXPECT_EQ(id, "policy@example.com");
  EditSaved([](CredentialRecord& r) { r.emailId = "protection@example.com"; });
  EXPECT_EQ(getUserIdViaSavedCredentials(), "protection@example.com");
  EXPECT_EQ(user.TimesAsked(Question::kEmail), 2u);
}

TEST_F(SignInTest, TheDialogCanOnlySwitchSavingOn) {
  for (const auto& [ticked, saving] : {std::pair(false, false), {true, true}, {false, true}}) {
    user.savesCredentials = ticked;
    getUserIdViaUI(true);
    LoadSaveCredentialsVal();
    EXPECT_EQ(GetSaveCredentialsVal(), saving);
  }
}

TEST_F(SignInTest, StoreKeepsOneRecordForEachSideAndEdition) {
  const CredentialRecord record = {"a", "b", "c", "d", "e", "f", "g", "h", "\xC3\xA9", "j", "k"};
  EditSaved([](CredentialRecord& r) { r.accessToken = "old"; });
  EditSaved([&](CredentialRecord& r) { r = record; });
  EXPECT_EQ(GetSavedCredentials(Side::kProtection), record);
  EXPECT_EQ(GetSavedCredentials(Side::kPolicy), std::nullopt);
  configuration.BecomeReader();
  EXPECT_EQ(GetSavedCredentials(Side::kProtection), std::nullopt);

  Gate().FailCall("credentials.GetRecord");
  EXPECT_EQ(store.getCredentials("VELTR_PROTECTION_ID_MRV"), std::nullopt);
  EXPECT_TRUE(store.deleteCredentials("VELTR_PROTECTION_ID_MRV"));
  EXPECT_FALSE(store.deleteCredentials("VELTR_PROTECTION_ID_MRV"));
  EXPECT_FALSE(store.setCredentials(nullptr, record));
}

TEST_F(SignInTest, OneSignInServesTheSessionAndSavesNothingUnasked) {
  SetSessionUserID(kOwner);
  configuration.displayScale = 1.5;
  const std::string token = Climb(ladder);
  EXPECT_EQ(BearerOf(token), kOwner);
  EXPECT_EQ(Climb(ladder), token);
  EXPECT_EQ(GetSavedCredentials(Side::kProtection), std::nullopt);

  ASSERT_THAT(user.signIns, SizeIs(1));
  const auto& [endpoints, request] = user.signIns[0];
  EXPECT_EQ(endpoints->StringAt("client_id"), settings::kFullClientId);
  EXPECT_EQ(request->StringAt("login_hint"), kOwner);
  const auto* rect = request->FindAs<QSCabinetRec::Pointer>("window_rect_pointer");
  EXPECT_EQ(static_cast<const QVRect32*>(rect->block.get())->right, 1500);

  EXPECT_EQ(BearerOf(Climb(ladder, kOwnAuthority, kPolicyResource), kPolicyResource), kOwner);
}

TEST_F(SignInTest, RedirectUriFollowsEditionAndBrowser) {
  EXPECT_EQ(GetRedirectURI(), std::string("https://") + settings::kFullRedirectHost + "/authorize");
  configuration.product = "Reader";
  EXPECT_THAT(GetRedirectURI(), HasSubstr(settings::kReaderRedirectHost));
  configuration.externalBrowser = true;
  EXPECT_EQ(GetRedirectURI(), "morvane2021.oauth2://miplogin");
  configuration.BecomeReader();
  EXPECT_EQ(GetRedirectURI(), "reader2021.oauth2://miplogin");
}

TEST_F(SignInTest, CancellingForgetsTheUserAndTheNextRunAsksAgain) {
  SetSessionUserID(kOwner);
  user.cancelsSignIn = true;
  EXPECT_EQ(Climb(ladder), "");
  EXPECT_EQ(getUserIdViaSessionUserId(), "");
  user.cancelsSignIn = false;
  EXPECT_EQ(BearerOf(Climb(ladder)), kOwner);
}

TEST_F(SignInTest, OnlyTheProtectionSideAdvancesTheProgressMonitor) {
  standin::Progress::Get().offered = true;
  GetProgressMonitorHelper().Begin(nullptr, 4);
  ClimbInNewRun(kOwnAuthority, Side::kPolicy);
  EXPECT_EQ(standin::Progress::Get().state.value, 0u);
  ClimbInNewRun();
  EXPECT_EQ(standin::Progress::Get().state.value, 2u);
  GetProgressMonitorHelper().End();
}

TEST_F(SignInTest, SavedCredentialsServeTheNextRunAndNameWhoReallySignedIn) {
  SaveCredentials();
  SetSessionUserID(kOwner);
  user.email = kReader;
  const std::string token = Climb(ladder);
  EXPECT_EQ(getUserIdViaSessionUserId(), kReader);
  EXPECT_EQ(ClimbInNewRun(), token);
  EXPECT_EQ(SignIns(), 1u);

  EditSaved([](CredentialRecord& r) { r.expiresOn.clear(); });
  EXPECT_NE(ClimbInNewRun(), token);
  EXPECT_EQ(SignIns(), 2u);
}

TEST_F(SignInTest, DueTokensAreRefreshedSilently) {
  IssueShortLivedTokens();
  const std::string first = Climb(ladder);
  const std::string second = Climb(ladder);
  EXPECT_NE(second, first);
  EXPECT_EQ(BearerOf(second), kOwner);
  EXPECT_EQ(SignIns(), 1u);
  ASSERT_THAT(user.posts, SizeIs(1));
  EXPECT_THAT(user.posts[0].body,
              testing::StartsWith("grant_type=refresh_token&refresh_token=r%2B"));
}

TEST_F(SignInTest, ASavedTokenThatIsDueIsRefreshedAndSavedOrElseReplaced) {
  SaveCredentials();
  const std::string first = Climb(ladder);
  EditSaved([](CredentialRecord& r) { r.expiresOn = "1"; });
  const std::string refreshed = ClimbInNewRun();
  EXPECT_NE(refreshed, first);
  EXPECT_EQ(GetSavedCredentials(Side::kProtection).value().accessToken, refreshed);
  EXPECT_EQ(SignIns(), 1u);

  EditSaved([](CredentialRecord& r) { r.expiresOn = "1", r.refreshToken = "revoked"; });
  EXPECT_EQ(BearerOf(ClimbInNewRun()), kOwner);
  EXPECT_EQ(SignIns(), 2u);
}

TEST_F(SignInTest, ARefreshAnsweredWithoutAnAccessTokenFailsAndStoresNothing) {
  IssueShortLivedTokens();
  for (const bool saving : {false, true}) {
    Preferences::Get().Set("MicrosoftAIP/SaveCredentials", saving);
    TokenLadder held = NewLadder();
    ASSERT_EQ(BearerOf(Climb(held)), kOwner);
    const std::optional<CredentialRecord> saved = GetSavedCredentials(Side::kProtection);
    const size_t signIns = SignIns();

    tenant.Edit([](standin::Tenant& t) { t.withholdsAccessTokens = true; });
    user.cancelsSignIn = true;
    EXPECT_EQ(Climb(held), "") << saving;
    EXPECT_EQ(SignIns(), signIns + 1) << saving;
    EXPECT_EQ(GetSavedCredentials(Side::kProtection), saved) << saving;
    tenant.Edit([](standin::Tenant& t) { t.withholdsAccessTokens = false; });
    user.cancelsSignIn = false;
  }
  EXPECT_THAT(user.posts, SizeIs(2));
}

TEST_F(SignInTest, ARefreshIsNeverSavedUnderAnotherResource) {
  SaveCredentials();
  Climb(ladder);
  EditSaved([](CredentialRecord& r) { r.expiresOn = "1"; });
  user.cancelsSignIn = true;
  EXPECT_EQ(Climb(ladder, kOwnAuthority, kPolicyResource), "");
  EXPECT_EQ(GetSavedCredentials(Side::kProtection).value().resource, kProtectionResource);
}

TEST_F(SignInTest, TheExternalBrowserIsVisitedOnceForBothSides) {
  configuration.externalBrowser = true;
  SetSessionUserID(kOwner);
  SaveCredentials();
  Climb(ladder);
  const std::string token =
      Climb(PolicyAuthenticator::GetInstance(), kOwnAuthority, kPolicyResource);
  EXPECT_EQ(BearerOf(token, kPolicyResource), kOwner);
  EXPECT_EQ(GetSavedCredentials(Side::kPolicy).value().authority, kOwnAuthority);
  EXPECT_EQ(SignIns(), 1u);
  EXPECT_THAT(user.posts.at(0).body,
              testing::StartsWith("login_hint=owner%40example.com&resource="));

  EXPECT_EQ(Climb(ladder, kForeignAuthority), "");
  EXPECT_THAT(
      user.requestedPages,
      ElementsAre(settings::kAssetOrigin + std::string("/assets/veltr/extauth/use.zip"),
                  EndsWith("/pass_auth.zip"), EndsWith("/use.zip"), EndsWith("/pass_refresh.zip"),
                  EndsWith("/use.zip"), EndsWith("/fail.zip")));
}

TEST_F(SignInTest, AForeignAuthorityGetsNoTokenOfOurs) {
  for (const bool due : {false, true}) {
    if (due) IssueShortLivedTokens();
    for (const bool saving : {false, true}) {
      for (const bool browser : {false, true}) {
        Preferences::Get().Set("MicrosoftAIP/SaveCredentials", saving);
        configuration.externalBrowser = browser;
        store.deleteCredentials(GetCredentialProfileId(Side::kProtection).c_str());
        TokenLadder held = NewLadder();
        ASSERT_EQ(BearerOf(Climb(held)), kOwner);

        EXPECT_EQ(Climb(held, kForeignAuthority), "");
        EXPECT_EQ(Climb(held, kForeignAuthority), "");
        EXPECT_EQ(ClimbInNewRun(kForeignAuthority), "");
      }
    }
  }
  EXPECT_THAT(user.posts, Each(Field(&standin::User::Post::url, kOwnTokenUrl)));
}

TEST_F(SignInTest, ASavedTokenOfUnknownOriginGoesToNobody) {
  EditSaved([](CredentialRecord& r) {
    r = {.accessToken = "secret", .expiresOn = "9999999999", .resource = kProtectionResource};
  });
  EXPECT_EQ(Climb(ladder, kForeignAuthority), "");
  EXPECT_EQ(Climb(ladder, kForeignAuthority), "");
}

TEST_F(SignInTest, OnlyProtectionTokensPassBetweenTheCommonAndTheOwnTenant) {
  const std::string own = AuthorityOf("own");
  const std::string common = AuthorityOf("common");
  constexpr char kMember[] = R"({"tid":"own"})";
  constexpr char kGuest[] = R"({"tid":"own","idp":"elsewhere"})";
  const struct {
    Side side;
    const char* claims;
    std::string held, wanted;
    bool reused;
  } cases[] = {
      {Side::kProtection, kMember, own, common, true},
      {Side::kProtection, kMember, common, own, true},
      {Side::kProtection, kMember, common, AuthorityOf("other"), false},
      {Side::kProtection, kMember, AuthorityOf("other"), own, false},
      {Side::kProtection, kMember, common, "https://example.org/own/oauth2/authorize", false},
      {Side::kProtection, kGuest, own, common, false},
      {Side::kProtection, kGuest, common, own, false},
      {Side::kPolicy, kMember, own, common, false},
  };
  for (const auto& c : cases) {
    EditSaved(
        [&](CredentialRecord& r) {
          r = {.accessToken = "saved",
               .expiresOn = "9999999999",
               .idToken = "h." + Base64Encode(c.claims) + ".s",
               .authority = c.held,
               .resource = kProtectionResource};
        },
        c.side);
    EXPECT_EQ(ClimbInNewRun(c.wanted, c.side) == "saved", c.reused) << c.held << " " << c.wanted;
  }
}

TEST_F(SignInTest, InjectedTokensReplaceEverySignIn) {
  InjectedAccount& account = InjectedAccount::GetInstance();
  account.SetInjected();
  account.SetPolicyAccessToken(nullptr);
  account.SetProtectionAccessToken("tenant");
  account.SetProtectionCommonAccessToken("any");
  EXPECT_EQ(Climb(PolicyAuthenticator::GetInstance()), "");
  EXPECT_EQ(Climb(ProtectionAuthenticator::GetInstance()), "tenant");
  EXPECT_EQ(Climb(ProtectionAuthenticator::GetInstance(), AuthorityOf("common")), "any");
  EXPECT_THAT(user.asked, IsEmpty());
}

TEST_F(SignInTest, AnyHostFailureGivesAGoodTokenOrNoneAndLeaksNothing) {
  IssueShortLivedTokens();
  using Fail = void (standin::Gate::*)(uint64_t);
  for (const Fail fail : {Fail(&standin::Gate::FailCall), &standin::Gate::FailAllocation}) {
    for (uint64_t nth = 1; nth == 1 || Gate().HasFailed(); ++nth) {
      TokenLadder fresh = NewLadder();
      (Gate().*fail)(nth);
      for (const std::string& token : {Climb(fresh), Climb(fresh)}) {
        EXPECT_TRUE(token.empty() || BearerOf(token) == kOwner) << nth;
      }
      ASSERT_EQ(host.Leaks(), "") << nth;
    }
  }
}

TEST_F(SignInTest, NoTokenReachesTheLog) {
  const std::filesystem::path log = EnableLogging();
  SaveCredentials();
  IssueShortLivedTokens();
  Climb(ladder);
  Climb(ladder);

  EXPECT_THAT(test::Slurp(log), AllOf(HasSubstr("RefreshAccessToken AuthTokenUrl"),
                                      Not(HasSubstr(TokenHeader(ladder.GetAccessToken())))));
}

}  // namespace
}  // namespace veltr

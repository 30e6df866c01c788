// Token requests that cross from the SDK's threads to the host's.

#include <filesystem>
#include <future>
#include <thread>

#include "auth/auth_delegate.h"
#include "platform/os/system.h"
#include "standins/host/core/main_loop.h"
#include "tests/veltr/auth/auth_test.h"

namespace veltr {
namespace {

using standin::kOwner;
using standin::kPolicyResource;
using standin::kProtectionResource;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class HandOffTest : public test::AuthTest {
 protected:
  HandOffTest() { VELTRUtils::SetMainThreadId(os::CurrentThreadId()); }

  static std::string Acquire(mipns::AuthDelegate& delegate, const char* resource) {
    mipns::OAuth2Token token;
    const bool acquired =
        delegate.AcquireOAuth2Token({}, {standin::kAuthority, resource}, nullptr, token);
    EXPECT_EQ(acquired, !token.accessToken.empty());
    return token.accessToken;
  }

  static std::future<std::string> AcquireOnSdkThread(mipns::AuthDelegate& delegate,
                                                     const char* resource = kProtectionResource) {
    return std::async(std::launch::async, Acquire, std::ref(delegate), resource);
  }

  static void WaitUntil(const std::function<bool()>& holds) {
    while (!holds()) std::this_thread::yield();
  }

  void WaitForDeferredCalls(size_t count) const {
    WaitUntil([&] { return loop.DeferredNames().size() >= count; });
  }

  static bool IsReady(const std::future<std::string>& token) {
    return token.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  AuthDelegateImplNS::AuthDelegateImpl& protection = *GetProtectionAuthDelegate();
  AuthDelegateImplNS::AuthDelegateImpl& policy = *GetPolicyAuthDelegate();
  standin::MainLoop& loop = standin::MainLoop::Get();
};

TEST_F(HandOffTest, AnIdleHostServesARequestInADeferredCall) {
  auto token = AcquireOnSdkThread(protection);
  WaitForDeferredCalls(1);
  EXPECT_THAT(loop.DeferredNames(), ElementsAre("PerformAuthentication"));
  EXPECT_TRUE(protection.IsAccessTokenEmpty());
  loop.RunDeferred();
  EXPECT_EQ(BearerOf(token.get()), kOwner);
  EXPECT_FALSE(protection.IsAccessTokenEmpty());
}

TEST_F(HandOffTest, AWaitLoopServesBothSidesWithoutADeferredCall) {
  const StWaitingOnMip waiting;
  { const StWaitingOnMip nested; }
  auto first = AcquireOnSdkThread(protection);
  auto second = AcquireOnSdkThread(policy, kPolicyResource);
  WaitUntil([&] {
    PerformPendingAuthentications();
    return IsReady(first) && IsReady(second);
  });
  EXPECT_EQ(BearerOf(first.get()), kOwner);
  EXPECT_EQ(BearerOf(second.get(), kPolicyResource), kOwner);
  EXPECT_THAT(loop.DeferredNames(), IsEmpty());
}

TEST_F(HandOffTest, ARequestThatAWaitLoopJustMissesIsDeferred) {
  for (int round = 0; round < 200; ++round) {
    std::future<std::string> token;
    {
      const StWaitingOnMip waiting;
      token = AcquireOnSdkThread(protection);
      if (round % 2 == 0) WaitUntil([&] { return protection.IsAuthenticationPending(); });
    }
    WaitUntil([&] {
      loop.RunDeferred();
      return IsReady(token);
    });
  }
  EXPECT_EQ(SignIns(), 1u);
}

TEST_F(HandOffTest, ADeferredCallForARequestAlreadyServedDoesNothing) {
  user.cancelsSignIn = true;
  auto token = AcquireOnSdkThread(protection);
  WaitForDeferredCalls(1);
  PerformPendingAuthentications();
  EXPECT_EQ(token.get(), "");
  loop.RunDeferred();
  EXPECT_EQ(SignIns(), 1u);
}

TEST_F(HandOffTest, EachRequestGetsItsOwnTokenWhileTheMainThreadAsksToo) {
  auto first = AcquireOnSdkThread(protection);
  auto second = AcquireOnSdkThread(protection, kPolicyResource);
  WaitForDeferredCalls(2);
  EXPECT_EQ(BearerOf(Acquire(protection, kProtectionResource)), kOwner);
  EXPECT_EQ(BearerOf(first.get()), kOwner);
  EXPECT_EQ(BearerOf(second.get(), kPolicyResource), kOwner);
}

TEST_F(HandOffTest, ARequestDuringASignInOpensNoSecondWindow) {
  std::future<std::string> late;
  user.whenAsked = [&](Question) {
    if (SignIns() > 1) return;
    late = AcquireOnSdkThread(protection);
    WaitForDeferredCalls(1);
    loop.RunDeferred();
  };
  const std::string token = Acquire(protection, kProtectionResource);
  EXPECT_EQ(late.get(), token);
  EXPECT_EQ(SignIns(), 1u);
}

TEST_F(HandOffTest, AHostErrorReleasesTheThreadWithoutTheEarlierToken) {
  Acquire(protection, kPolicyResource);
  auto token = AcquireOnSdkThread(protection);
  WaitForDeferredCalls(1);
  Gate().FailCall("web.PerformOAuth2Authentication");
  loop.RunDeferred();
  EXPECT_EQ(token.get(), "");
}

TEST_F(HandOffTest, TheDelegateLogsWhenceItsSavedTokenCameButNeverTheToken) {
  const std::filesystem::path log = EnableLogging();
  standin::Preferences::Get().Set("MicrosoftAIP/SaveCredentials", true);
  const std::string token = Acquire(protection, kProtectionResource);
  EXPECT_EQ(Acquire(protection, kProtectionResource), token);

  constexpr char kLoading[] = "AuthDelegateImpl::setAccessTokenFromCredentials ";
  EXPECT_THAT(test::Slurp(log),
              AllOf(HasSubstr(kLoading + std::string("Cached Authority : ") + standin::kAuthority +
                              "/oauth2/authorize"),
                    HasSubstr(kLoading + std::string("Cached Resource : ") + kProtectionResource),
                    HasSubstr(kLoading + std::string("Expires On : ")),
                    Not(HasSubstr(TokenHeader(token)))));
}

TEST_F(HandOffTest, ShuttingDownReleasesWaitingAndLaterRequests) {
  auto waiting = AcquireOnSdkThread(policy);
  WaitForDeferredCalls(1);
  ShutDownAuthDelegates();
  EXPECT_EQ(waiting.get(), "");
  EXPECT_EQ(AcquireOnSdkThread(protection).get(), "");
  loop.RunDeferred();
  EXPECT_EQ(SignIns(), 0u);
}

}  // namespace
}  // namespace veltr

/*
 * Checks how long SDK objects live and how calls on them overlap. The Lifetime tests release
 * clients and engines in awkward orders, from inside a callback or while another thread is still
 * blocked, with promises fixing the order of events. The SdkFault test runs one publish, protect
 * and unprotect sequence over and over, failing one call further along each time.
 */
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <thread>

#include "standins/tenant/default_tenant.h"
#include "standins/tenant/sdk_fault.h"
#include "tests/standins/sdk/error_of.h"
#include "tests/support/sdk_client.h"
#include "tests/support/temp_tenant.h"

namespace test {
namespace {

using namespace standin;

// A client unloads its code right after it has released the SDK.
TEST(Lifetime, NothingOfTheClientIsHeldOnceItHasReleasedTheSdk) {
  const TempTenant tenant;
  for (int round = 0; round < 20; ++round) {
    std::optional<SdkClient> client(std::in_place, kOwner);
    const std::weak_ptr callbacks = client->GetCallbacks();
    auto engine = client->AddPolicyEngine();
    const auto policyHandler = engine->CreatePolicyHandler(true, true);
    const auto protectionHandler = client->Publish(Describe(kStaffTemplateId));

    // Even rounds drop the engine before the client and odd rounds after it, so both orders are
    // covered.
    if (round % 2 == 0) engine.reset();
    client.reset();
    engine.reset();
    // Both handlers are still in scope here, so they must not keep the callbacks alive either.
    ASSERT_TRUE(callbacks.expired());
  }
}

TEST(Lifetime, AnObserverMayReleaseTheEngineThatCallsIt) {
  struct Releaser : mipns::ProtectionHandler::Observer {
    void OnCreateHandlerSuccess(const SdkClient::Handler&, const std::shared_ptr<void>&) override {}
    void OnCreateHandlerFailure(const std::exception_ptr&, const std::shared_ptr<void>&) override {
      // Holds the callback until the test has seen the operation unfinished, so the engine is
      // released while its own call is running.
      started.get_future().wait();
      engine.reset();
    }
    std::shared_ptr<mipns::ProtectionEngine> engine;
    std::promise<void> started;
  };
  const TempTenant tenant;
  const auto releaser = std::make_shared<Releaser>();
  // The client is a temporary that ends with this statement, so the engine has to work without it.
  releaser->engine = SdkClient(kOwner).AddProtectionEngine();

  const auto control = releaser->engine->CreateHandlerForConsumptionAsync({}, releaser, nullptr);
  EXPECT_FALSE(control->IsFinished());
  releaser->started.set_value();
  while (!control->IsFinished()) std::this_thread::yield();
  EXPECT_EQ(releaser->engine, nullptr);
}

TEST(Lifetime, SynchronousCallsGoOnWhileAChallengeWaits) {
  const TempTenant tenant;
  SdkClient client(kOwner);
  const auto engine = client.AddPolicyEngine();
  const auto handler = client.Publish(Describe(kStaffTemplateId));

  std::promise<void> challenged;
  std::promise<std::string> answer;
  // A promise can be fulfilled once, so a second challenge would throw here. The engine and
  // handler above are made before this callback replaces the usual one.
  client.GetCallbacks()->token = [&](const mipns::OAuth2Challenge&) {
    challenged.set_value();
    return answer.get_future().get();
  };
  auto waiting = std::async(std::launch::async, [&] {
    return ErrorOf([&] { client.Publish(Describe(kStaffTemplateId)); });
  });
  challenged.get_future().wait();

  // If these calls needed anything that the blocked Publish holds, the test would hang here.
  EXPECT_NE(engine->GetLabelById(kStaffLabelId), nullptr);
  EXPECT_EQ(Unprotect(*handler, Protect(*handler, "text")), "text");
  answer.set_value("");
  EXPECT_EQ(waiting.get(), mipns::ErrorType::kAuthentication);
}

TEST(SdkFault, FailsEachCallInTurnUntilNoneIsLeft) {
  const TempTenant tenant;
  const SdkFault fault(*tenant);
  const auto run = [] {
    const auto handler = SdkClient(kOwner).Publish(Describe(kStaffTemplateId));
    EXPECT_EQ(Unprotect(*handler, Protect(*handler, "text")), "text");
  };

  int failures = 0;
  for (;; ++failures) {
    fault.Arm(failures + 1);
    const std::optional<mipns::ErrorType> error = ErrorOf(run);
    // An error must come exactly when the armed call was reached. With failures at 0 the first
    // call fails; with 16 the fault waits for a 17th call that never comes, so the run succeeds
    // and the loop ends.
    ASSERT_EQ(error.has_value(), fault.WasReached()) << failures;
    if (!error) break;
  }
  // The context; the start and the work of four operations; seven calls on content.
  EXPECT_EQ(failures, 1 + 4 * 2 + 7);

  fault.Arm(1);
  fault.Disarm();
  EXPECT_EQ(ErrorOf(run), std::nullopt);
}

}  // namespace
}  // namespace test

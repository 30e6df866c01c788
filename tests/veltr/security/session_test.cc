// Sessions and permissions, over a variant whose every step can be made to fail.
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "platform/mipns/error.h"
#include "security/security_data.h"
#include "standins/host/account/user.h"
#include "standins/host/core/events.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/documents/sample.h"
#include "standins/host/ui/alerts.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using mipns::ErrorType;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a variant of the security data: the tests choose its rights and make its two
// steps, opening and naming the labels, throw through whenOpening and whenNaming.
struct ScriptedData final : VELTRSecurityData {
  explicit ScriptedData(bool identifiesWithoutSource = true)
      : VELTRSecurityData({"ScriptedData", identifiesWithoutSource}) {}

  bool HasSession() const override { return held; }
  bool CanCheckRights() const override { return true; }
  // The zero in the middle shows up any code that handles the licence as a C string, which would
  // keep just the 'P'.
  std::vector<uint8_t> GetPublishingLicense() const override { return {'P', 0, 'L'}; }
  bool IsAccessTokenEmpty() const override { return false; }

  // The source is noted before the hook runs and the session is held after it. An attempt that
  // throws is thus still counted in opened, but leaves no session behind.
  void Open(const char* source) {
    opened.emplace_back(source);
    whenOpening();
    held = true;
  }
  void OpenFromLicense(const std::string&, const std::string&) override { Open("licence"); }
  void OpenFromTemplate(const std::string&, const std::string&) override { Open("template"); }
  void OpenFromUserRights(const std::string&, const std::string&) override { Open("rights"); }
  void DropSession() override { held = false; }

  bool HasRight(const char* right) const override { return granted.contains(right); }
  std::string GetSessionTemplateId() const override { return templateId; }
  // Runs when a session is already held, so a throw from whenNaming tests that the session is
  // dropped again.
  std::list<std::string> QueryLabelNames(const std::string&, const std::string&) const override {
    whenNaming();
    return {"Confidential", "Staff"};
  }
  void StoreEngineIds() const override {}

  bool held = false;
  std::set<std::string> granted = {"OWNER"};
  std::vector<std::string> opened;
  std::function<void()> whenOpening = [] {};
  std::function<void()> whenNaming = [] {};
};

class Session : public test::HostTest {
 protected:
  // The template id gives the tests a source to open from. Those that need another source, or
  // none, clear it or use their own ScriptedData.
  Session() { data.templateId = "template"; }

  Permission MayOpen() {
    return data.CheckPermission(document.get(), kObjectDocument, kOperationOpen);
  }

  standin::UniqueDocument document = standin::NewSampleDocument();
  ScriptedData data;
};

// As "kind:operation,operation kind:...", for the kinds that have any.
std::string OperationsAnswered(Permission answer, const UsageRights& rights) {
  std::string text;
  for (uint32_t kind = 0; kind <= 40; ++kind) {
    // The first match writes the separator with the kind, and the exchange turns it into a comma
    // for the rest: " 7:" and 22, then "," and 24. A kind without a match adds nothing.
    std::string separator = (text.empty() ? "" : " ") + std::to_string(kind) + ":";
    for (uint32_t operation = 0; operation <= 40; ++operation) {
      if (LookUpPermission(rights, kind, operation) != answer) continue;
      text += std::exchange(separator, ",") + std::to_string(operation);
    }
  }
  return text;
}

TEST(Permissions, EachRightGrantsItsOperations) {
  // What the empty set grants, 1:22,30,31 and 7:22,24, comes back in all the other cases. VIEW and
  // EDITRIGHTSDATA are tested together, so their case doesn't tell which of them adds 8 and 9.
  const std::pair<std::set<std::string>, const char*> cases[] = {
      {{}, "1:22,30,31 7:22,24"},
      {{"VIEW", "EDITRIGHTSDATA"}, "1:8,9,22,30,31 7:22,24"},
      {{"PRINT"}, "1:10,11,22,30,31 7:22,24"},
      {{"COMMENT"},
       "1:19,22,29,30,31 6:2,3,4,5,15,20,21,22 7:12,20,22,24 8:12,22 10:2,3,4,5,15,20,21,22"},
      {{"EXPORT"}, "1:21,22,30,31 2:21,22 3:21,22 4:1,21,22 5:21,22 6:21,22 7:21,22,24 10:21,22"},
      {{"EXTRACT"},
       "1:5,6,7,21,22,30,31 2:21,22 3:21,22 4:1,21,22 5:21,22 6:5,21,22 7:21,22,24 10:5,21,22"},
      {{"EDIT"},
       "1:4,19,20,22,29,30,31 2:2,3,4,5,13,14,16,17,18,22 3:2,3,4,20,22 4:1,2,3,4,22 5:2,3,22 "
       "6:2,3,4,5,15,20,21,22 7:1,2,3,4,12,20,21,22,24,25 8:1,2,3,4,12,22 10:2,3,4,5,15,20,21,22"},
  };
  for (const auto& c : cases) {
    const UsageRights rights =
        DeriveUsageRights([&](const char* right) { return c.first.contains(right); });
    EXPECT_EQ(OperationsAnswered(Permission::kGranted, rights), c.second);
  }
  // Even the owner is refused operation 1 on kind 2, and within the range searched this is the one
  // denial.
  EXPECT_EQ(OperationsAnswered(Permission::kDenied, kOwnerRights), "2:1");
}

TEST(Permissions, WhatHasNoRuleIsNeverGranted) {
  for (const uint32_t kind : {0U, 9U, 11U, 33U, UINT32_MAX}) {
    EXPECT_EQ(LookUpPermission(kOwnerRights, kind, 2), Permission::kUnknownObject) << kind;
  }
  // A known kind with an unknown operation is undecided, not an unknown object. 32 +
  // kOperationOpen would pass for kOperationOpen if a shift used just the low five bits.
  for (const uint32_t operation : {0U, 23U, 32 + kOperationOpen, UINT32_MAX}) {
    EXPECT_EQ(LookUpPermission(kOwnerRights, kObjectDocument, operation), Permission::kUndecided);
  }
}

TEST_F(Session, RightsFromBeforeTheSessionDoNotLockTheOwnerOut) {
  // Asks too early on purpose: if the rights worked out here were kept, the check after
  // InitSession would still deny the owner.
  EXPECT_EQ(data.EvaluatePermission(kObjectDocument, kOperationOpen), Permission::kDenied);
  ASSERT_TRUE(data.InitSession(document.get(), true, false));
  EXPECT_EQ(MayOpen(), Permission::kGranted);
  EXPECT_THAT(data.labelNames, ElementsAre("Confidential", "Staff"));
}

TEST_F(Session, AuthorisingUnsavedProtectionAgainKeepsItsLicence) {
  // Without a template id the user rights become the source. The first opening yields a publishing
  // licence, and authorising again must open from that licence instead of making a new one from
  // the rights.
  data.templateId.clear();
  data.userRights = {{{"reader@example.com"}, {"VIEW"}}};
  ASSERT_TRUE(data.InitSession(document.get(), true, false));
  ASSERT_TRUE(data.Authorize(document.get()));
  EXPECT_THAT(data.opened, ElementsAre("rights", "licence"));
  EXPECT_EQ(data.publishingLicense, std::string("P\0L", 3));
}

TEST_F(Session, WithoutASourceThereIsNoSessionAndOnlyOneVariantAsksForTheUser) {
  for (const bool identifies : {false, true}) {
    ScriptedData empty(identifies);
    EXPECT_TRUE(empty.InitSession(document.get(), true, true));
    EXPECT_THAT(empty.opened, IsEmpty());
    EXPECT_EQ(standin::User::Get().asked.size(), identifies);
  }
}

TEST_F(Session, AFailureAtEitherStepIsShownAndBarsFurtherAttemptsUntilTheNextAuthorisation) {
  const auto sdkError = [](const char* message) {
    return [=] { throw mipns::Error(message, "AuthError", ErrorType::kAuthentication); };
  };
  // An SDK message is shown up to its first full stop, which here also drops the byte \xFF,
  // invalid in UTF-8. Without a full stop it is shown whole. An empty message or a foreign
  // exception gives the fixed text.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {sdkError("Token refused. Details \xFF follow."), "Token refused."},
      {sdkError("No full stop"), "No full stop"},
      {sdkError(""), "Failed to authenticate user."},
      {[] { throw std::length_error("other"); }, "Failed to authenticate user."},
  };
  // A value other than zero tells restoring the busy state from merely resetting it.
  document->busyState = 5;
  for (std::function<void()>* step : {&data.whenOpening, &data.whenNaming}) {
    for (const auto& [failure, alert] : cases) {
      *step = failure;
      data.opened.clear();
      EXPECT_FALSE(data.Authorize(document.get()));
      EXPECT_EQ(standin::Alerts::Get().Messages().back(), alert);
      EXPECT_FALSE(data.HasSession());
      // Refused without another opening, as the count of one below shows. The Authorize of the
      // next round does open again, so it lifts the bar.
      EXPECT_FALSE(data.InitSession(document.get(), true, true));
      EXPECT_EQ(data.opened.size(), 1u);
      EXPECT_EQ(document->busyState, 5);
    }
    *step = [] {};
  }
  // Index 1 is the second failure of the first step, "No full stop". ErrorType::kAuthentication is
  // reported as the number 8.
  EXPECT_EQ(standin::Events::Get().fileEvents.at(1),
            R"({"RMSExceptionName":"AuthError","RMSExceptionThrown":"No full stop",)"
            R"("RMSExceptionType":8})");
  EXPECT_TRUE(data.Authorize(document.get()));
}

TEST_F(Session, AHostErrorLeavesNoHalfSessionAndStillEndsTheProgress) {
  // Fails after the session has been opened. Unlike the failures above, a host error must reach
  // the caller of Authorize, yet opening stays denied and the end of the progress is still queued
  // on the main loop.
  data.whenNaming = [] { RaiseHostError(kHostErrOutOfMemory); };
  EXPECT_EQ(test::RaisedBy([&] { data.Authorize(document.get()); }), kHostErrOutOfMemory);
  EXPECT_EQ(MayOpen(), Permission::kDenied);
  EXPECT_EQ(document->busyState, 0);
  EXPECT_THAT(standin::MainLoop::Get().DeferredNames(),
              ElementsAre("EndProgressMonitorDelayedProc"));
}

}  // namespace
}  // namespace veltr

#include "nox/shadow.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "standins/host/core/configuration.h"
#include "standins/host/core/events.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/documents/sample.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

class Shadows : public test::HostTest {
 protected:
  static CNoxObj StringIn(CNoxDoc document, const char* text) {
    return document.NewStringFromCString(text, /*indirect=*/true, kNoxStringLiteral);
  }

  static size_t ScratchDocuments() { return standin::Documents::Get().loans.Count(); }

  standin::UniqueDocument open = standin::NewSampleDocument();
  const CNoxDoc objects{&open->Objects()};
};

TEST_F(Shadows, ObjectsOutliveTheirDocumentAndGoWithTheirLastHandle) {
  const standin::UniqueDocument other = standin::NewSampleDocument();
  const CNoxObj staying = StringIn(CNoxDoc(&other->Objects()), "stays");
  const CNoxObj first = StringIn(objects, "first");
  std::optional<NoxObjShadowHandle> a(first);
  NoxObjShadowHandle b(first), c(StringIn(objects, "second")), d(staying);
  EXPECT_EQ(a->Object().Handle(), first.Handle());
  EXPECT_EQ(ScratchDocuments(), 0u);

  open.reset();
  EXPECT_EQ(a->Object().Handle(), b.Object().Handle());
  EXPECT_EQ(d.Object().Handle(), staying.Handle());
  a.reset();
  EXPECT_EQ(b.Object().StringValueAsString(), "first");
  EXPECT_EQ(c.Object().StringValueAsString(), "second");

  b = c = d = NoxObjShadowHandle();
  EXPECT_EQ(ScratchDocuments(), 0u);
  EXPECT_TRUE(standin::MainLoop::Get().Periodic().empty());
}

TEST_F(Shadows, AnObjectWithoutAnOpenDocumentIsCopiedAtOnce) {
  const NoxObjShadowHandle keepsTheManager{CNoxObj()};
  EXPECT_EQ(ScratchDocuments(), 0u);

  CNoxDoc loose;
  loose.Create(0);
  NoxObjShadowHandle handle(StringIn(loose, "loose"));
  loose.Close();
  standin::MainLoop::Get().Advance(60);
  EXPECT_EQ(handle.Object().StringValueAsString(), "loose");

  handle = CNoxObj();
  EXPECT_EQ(ScratchDocuments(), 1u);
  standin::MainLoop::Get().Advance(60);
  EXPECT_EQ(ScratchDocuments(), 0u);
}

TEST_F(Shadows, AFailedCopyIsMadeGoodAtTheSecondNotice) {
  const NoxObjShadowHandle handle(StringIn(objects, "kept"));
  Gate().FailAllocation(1);
  open.reset();
  EXPECT_TRUE(Gate().HasFailed());
  EXPECT_EQ(handle.Object().StringValueAsString(), "kept");
}

// The number of events recorded after each of three claims, of which the first is made while
// analytics are suppressed.
std::string RecordedAfterEachClaim() {
  const NoxObjShadowHandle keepsTheManager{CNoxObj()};
  std::string counts;
  for (const bool suppressed : {true, false, false}) {
    standin::Configuration::Get().analyticsSuppressed = suppressed;
    CNoxObjShadow::GetScratchDocument();
    CNoxObjShadow::ReleaseScratchDocument();
    counts += " " + std::to_string(standin::Events::Get().recorded.size());
  }
  return counts;
}

// Whether the event has been recorded is known to the whole process, so an earlier case in the same
// process would have used up the one report. This case watches it in a process of its own, which
// ends before it tears its host down.
TEST_F(Shadows, TheScratchDocumentIsReportedOnceAnalyticsAllowIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::fprintf(stderr, "recorded%s\n", RecordedAfterEachClaim().c_str());
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "recorded 0 1 1");
}

}  // namespace
}  // namespace veltr

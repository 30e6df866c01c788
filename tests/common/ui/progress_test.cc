/*
 * Follows the progress monitor and the cursor scopes through their effects on a recorded host. A
 * monitor that begins puts up the wait cursor, passes its text, value and duration on, and gives
 * the earlier cursor back when it ends. StCursor and SetBusyCursor change the same current cursor,
 * so the fixture starts each case from a known one.
 */
#include "standins/host/ui/progress.h"

#include "standins/host/ui/cursors.h"
#include "standins/host/values/texts.h"
#include "tests/support/host_test.h"
#include "ui/cursors.h"
#include "ui/progress_monitor.h"

namespace veltr {
namespace {

class ProgressTest : public test::HostTest {
 protected:
  // A cursor of the fixture's own makes a restored cursor distinguishable from the arrow and the
  // wait cursor.
  ProgressTest() { cursors.current = &before; }

  standin::Progress& progress = standin::Progress::Get();
  standin::Cursors& cursors = standin::Cursors::Get();
  HostCursorRec before;
  QSTextRec first{u"first"};
};

TEST_F(ProgressTest, ShowsItsStepsUnderTheWaitCursorAndEndsOnce) {
  progress.offered = true;
  ProgressMonitorHelper& monitor = GetProgressMonitorHelper();
  monitor.Begin(&first, 4);
  EXPECT_EQ(cursors.current, &cursors.wait);
  QSTextRec second(u"second");
  monitor.SetText(&second);
  monitor.SetValue(3);
  monitor.SetDuration(5);
  EXPECT_EQ(monitor.GetValue(), 3u);
  EXPECT_EQ(monitor.GetDuration(), 5u);

  // Ends the shared monitor that GetProgressMonitorHelper returned, which is why no monitor is
  // passed in.
  EndProgressMonitorDelayedProc(nullptr);
  EXPECT_EQ(cursors.current, &before);
  // Begin accounts for the first two entries, each setter for one more, and the end for the last,
  // where only the running flag changes.
  const std::vector<standin::ProgressState> expected = {
      {true, "first", 0, 4},  {true, "first", 0, 4},  {true, "second", 0, 4},
      {true, "second", 3, 4}, {true, "second", 3, 5}, {false, "second", 3, 5},
  };
  EXPECT_EQ(progress.shown, expected);

  // Ending again must not reach the host at all, so the trace stays empty.
  Gate().StartTrace();
  monitor.End();
  EXPECT_TRUE(Gate().Trace().empty());
}

TEST_F(ProgressTest, StaysInactiveWhenTheHostOffersNoMonitor) {
  ProgressMonitorHelper monitor;
  monitor.Begin(&first, 4);
  monitor.SetValue(1);
  monitor.SetText(&first);
  monitor.SetDuration(2);
  EXPECT_FALSE(monitor.IsActive());
  EXPECT_EQ(monitor.GetValue() + monitor.GetDuration(), 0u);
  EXPECT_EQ(cursors.current, &before);
}

TEST_F(ProgressTest, AFailedBeginningLeavesNeitherMonitorNorCursorBehind) {
  progress.offered = true;
  for (const char* entry : {"progress.SetText", "progress.Begin", "progress.SetValue"}) {
    // Each host call that Begin depends on fails in turn, and whatever had been set up before that
    // point must be undone.
    Gate().FailCall(entry);
    EXPECT_TRUE(test::RaisedBy([&] { ProgressMonitorHelper().Begin(&first, 4); }));
    EXPECT_FALSE(progress.state.running) << entry;
    EXPECT_EQ(cursors.current, &before) << entry;
  }
}

// The host is gone when this process ends, and aborts it if it is called.
TEST_F(ProgressTest, TheSharedMonitorCallsNoHostAtExit) {
  progress.offered = true;
  // The monitor is left active on purpose, because the behaviour in question comes when the
  // process exits.
  GetProgressMonitorHelper().Begin(&first, 4);
  EXPECT_TRUE(GetProgressMonitorHelper().IsActive());
}

TEST_F(ProgressTest, ACursorScopeRestoresOnceAndAlwaysEndsTheBusyState) {
  HostCursorRec custom;
  {
    StCursor scope(kWaitCursor);
    // The scope has already begun, so the second cursor is ignored.
    scope.BeginWithCursor(&custom);
    EXPECT_EQ(cursors.current, &cursors.wait);
    cursors.busy = true;
    scope.End();
    EXPECT_EQ(cursors.current, &before);
    EXPECT_FALSE(cursors.busy);
    // A value that the destructor would overwrite if it restored the cursor a second time.
    cursors.current = nullptr;
  }
  EXPECT_EQ(cursors.current, nullptr);
  {
    const StCursor outer(&custom);
    {
      const StCursor inner(StCursor::Busy{});
      EXPECT_TRUE(cursors.busy);
    }
    EXPECT_EQ(cursors.current, &custom);
  }
  // There was no cursor when the outer scope began, so the arrow takes its place.
  EXPECT_EQ(cursors.current, &cursors.arrow);
}

TEST_F(ProgressTest, TheBusyCursorDoesNotNest) {
  // A second true in a row brings the earlier cursor back, a third changes nothing, and the final
  // false finds nothing left to undo.
  const std::pair<bool, HostCursor> steps[] = {
      {false, &before}, {true, &cursors.wait}, {false, &before}, {true, &cursors.wait},
      {true, &before},  {true, &before},       {false, &before},
  };
  for (const auto& [on, shown] : steps) {
    SetBusyCursor(on);
    EXPECT_EQ(cursors.current, shown);
  }
}

}  // namespace
}  // namespace veltr

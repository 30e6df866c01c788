#include "tests/standins/broker/broker_test.h"

namespace veltr {
namespace {

using standin::PipeFault;

class Sandboxed : public test::BrokerTest {
  void SetUp() override {}
};

TEST_F(Sandboxed, AFailedConnectionLeavesNothingAndAMadeOneAsksTheHostNoMore) {
  Sandbox().brokerAvailable = false;
  EXPECT_FALSE(Connect());
  Sandbox().brokerAvailable = true;
  EXPECT_FALSE(ConnectBrokerPipe("NoSuchBroker.exe"));
  EXPECT_EQ(gBrokerConnection, nullptr);

  EXPECT_FALSE(ConnectBrokerPipeOnce("VELTRPIBroker.exe"));
  Gate().StartTrace();
  EXPECT_TRUE(Connect());
  EXPECT_TRUE(Gate().Trace().empty());
  EXPECT_NE(RpcHello(), 0U);
}

TEST_F(Sandboxed, TheBrokerEndsByItselfWithItsPipeAndTheNextOneIsFresh) {
  ASSERT_TRUE(Connect());
  const BrokerHandlerId handler = Publish();
  ASSERT_TRUE(RpcCallCanCheckRights(handler));

  Sandbox().EndBroker();
  EXPECT_EQ(Sandbox().CrashedBrokers(), 0U);
  EXPECT_FALSE(RpcCallCanCheckRights(handler));

  CloseBrokerPipe();
  ASSERT_TRUE(Connect());
  EXPECT_FALSE(RpcCallCanCheckRights(handler));
  EXPECT_NE(Publish(), 0U);
}

TEST_F(Sandboxed, AKilledBrokerFailsTheNextCallAtOnce) {
  ASSERT_TRUE(Connect());
  ASSERT_TRUE(Sandbox().IsBrokerRunning());
  Sandbox().KillBroker();
  EXPECT_FALSE(Sandbox().IsBrokerRunning());
  EXPECT_EQ(RpcHello(), 0U);
}

TEST_F(Sandboxed, EverySpoiledFrameFailsItsCallAndAllLaterOnes) {
  Sandbox().useRelay = true;
  for (const PipeFault fault : {PipeFault::kKillBroker, PipeFault::kBreakPipe, PipeFault::kTruncate,
                                PipeFault::kGarble, PipeFault::kWrongId}) {
    for (const uint64_t frame : {3, 4}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(fault) << " at " << frame);
      CloseBrokerPipe();
      ASSERT_TRUE(Connect());
      Sandbox().GetRelay().FailFrame(frame, fault);
      EXPECT_NE(RpcHello(), 0U);
      EXPECT_FALSE(Sandbox().GetRelay().HasFailed());
      EXPECT_EQ(RpcHello(), 0U);
      EXPECT_TRUE(Sandbox().GetRelay().HasFailed());
      EXPECT_EQ(RpcHello(), 0U);
    }
  }
}

TEST_F(Sandboxed, TheRelayTellsTheRequestsAndStrikesAChosenOne) {
  Sandbox().useRelay = true;
  ASSERT_TRUE(Connect());
  Sandbox().GetRelay().FailMessage(20, PipeFault::kKillBroker, 2);
  const BrokerHandlerId handler = Publish();
  EXPECT_TRUE(RpcCallCanCheckRights(handler));
  EXPECT_FALSE(RpcCallCanCheckRights(handler));
  EXPECT_THAT(Sandbox().GetRelay().TakeRequests(), testing::ElementsAre(16, 20, 20));
}

}  // namespace
}  // namespace veltr

#include <cstring>
#include <thread>

#include "host/frame.h"
#include "host/handles.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/core.h"
#include "platform/morvane/qs_extra.h"
#include "standins/host/tables.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using test::RaisedBy;

using HostInterface = test::HostTest;
using HostInterfaceDeathTest = test::HostTest;

TEST_F(HostInterface, AnErrorEndsOnlyTheInnermostFrame) {
  const auto raiseTwice = [] {
    EXPECT_EQ(RaisedBy([] { RaiseHostError(7); }), 7u);
    const HostFrame unwound;
    try {
      RaiseHostError(8);
    } catch (const _miExceptionInfo&) {
      RaiseHostError(9);  // `unwound` has ended, though it is still in scope.
    }
  };
  EXPECT_EQ(RaisedBy(raiseTwice), 9u);
  EXPECT_EQ(Gate().OpenFrames(), 0u);
}

TEST_F(HostInterface, OutsideAnyFrameAnErrorGoesToTheHost) {
  const HostFrame ours;
  EXPECT_THROW(standin::CallPlugin([] { RaiseHostError(kHostErrGeneral); }), standin::HostError);
}

TEST_F(HostInterface, OnlyContainStopsOtherExceptions) {
  const auto fail = []() -> int { throw std::runtime_error("not the host's"); };
  EXPECT_THROW(TryHost(fail), std::runtime_error);
  EXPECT_EQ(ContainOr(5, fail), 5);
}

TEST_F(HostInterface, TheHeapRefusesAProductBeyond32BitsWithoutAskingTheHost) {
  Gate().StartTrace();
  EXPECT_EQ(HeapAllocZeroed(0x10000, 0x10000), nullptr);
  EXPECT_TRUE(Gate().Trace().empty());
}

TEST_F(HostInterface, AFailedReallocationRaisesAndKeepsTheBlock) {
  const HeapPtr<void> block(HeapReallocOrRaise(nullptr, 4));
  Gate().FailAllocation(1);
  EXPECT_EQ(RaisedBy([&] { HeapReallocOrRaise(block.get(), 64); }), kHostErrOutOfMemory);
  EXPECT_EQ(std::memcmp(block.get(), "\0\0\0\0", 4), 0);

  Gate().FailAllocation(1);
  EXPECT_EQ(MemDupOnHeap("abc", 3), nullptr);
}

TEST_F(HostInterface, WhatTheHostFailsToTakeOverIsStillFreed) {
  const UniqueCabinet cabinet = NewCabinet();
  Gate().FailCall("cabinets.PutString");
  EXPECT_TRUE(RaisedBy([&] { PutStringCopy(cabinet.get(), "key", "value"); }));
  EXPECT_EQ(host.Leaks(), "1 cabinets");
}

TEST_F(HostInterface, BytesThatOnlyBeginLikeUtf16AreHandedOverTerminated) {
  const UniqueCabinet cabinet = NewCabinet();
  PutStringCopy(cabinet.get(), "key", "\xFE\xFFodd");
  EXPECT_EQ(GetStringCopy(cabinet.get(), "key"), "\xFE\xFFodd");
}

TEST_F(HostInterface, AHostThatCannotTellVersionsGetsTheFallBackList) {
  standin::Tables::Get().SetVersion("PDSysFont", 0x40007);
  uint32_t version = 0;
  const void* table = nullptr;
  EXPECT_TRUE(GetHostTableWithFallback("PDSysFont", 0x40000, &version, &table));
  EXPECT_EQ(version, 0x40007u);

  gMorvSupportHFTVersion = 0;
  EXPECT_TRUE(GetHostTableWithFallback("PDSysFont", 0x40000, &version, &table));
  EXPECT_EQ(version, 0x40005u);
  EXPECT_FALSE(GetHostTableWithFallback("Nox", 0x60000, &version, &table));
  EXPECT_EQ(table, nullptr);
}

TEST_F(HostInterfaceDeathTest, TheHostFailsLoudlyWhenItsRulesAreBroken) {
  EXPECT_DEATH(std::thread([] { gQSExtraHFT->texts.New(); }).join(), "off the main thread");
  EXPECT_DEATH(standin::CallPlugin([] { gCoreHFT->errors.PushFrame([] {}); }), "frame open");
  EXPECT_DEATH(gCoreHFT->errors.PopFrame(), "not open");
}

}  // namespace
}  // namespace veltr

// The broker's request handling, fed with bytes in this process.
#include <gtest/gtest.h>

#include "standins/broker/broker.h"
#include "tests/support/frames.h"
#include "tests/support/temp_tenant.h"

namespace standin::broker {
namespace {

using namespace test;

class HostileClient : public testing::Test, public Client {
 protected:
  uint32_t ProcessId() const override { return 1234; }
  bool Send(std::string_view frame) override {
    replies += frame;
    return true;
  }
  bool ReadMemory(uint64_t /*address*/, std::span<char> /*bytes*/) override { return Trespass(); }
  bool WriteMemory(uint64_t /*address*/, std::string_view /*bytes*/) override { return Trespass(); }

  static bool Trespass() {
    ADD_FAILURE() << "memory was touched without a handler";
    return false;
  }

  std::string ReplyTo(Broker& broker, const std::string& request) {
    EXPECT_TRUE(broker.Serve(request));
    return std::exchange(replies, {});
  }

  TempTenant tenant;
  std::string replies;
};

TEST_F(HostileClient, EveryRequestGetsAReplyOfItsShapeWhateverItsValues) {
  Broker broker(*this);
  for (int32_t id = 6; id <= 92; id += 2) {
    const veltr::RpcMethod& method = *veltr::FindBrokerRequest(id);
    std::vector<std::string> requests = {Frame(id, {5}, {0}),
                                         Frame(id, Words(20, 2), Words(20, 1))};
    for (const auto& [number, bytes] :
         {std::pair<uint64_t, std::string>{0, ""}, {UINT64_MAX, "\xFF;=%n"}}) {
      veltr::RpcValue value(bytes);
      value.number = number;
      veltr::RpcFrame frame;
      ASSERT_TRUE(WriteRecord(frame, id, method.request, std::vector(method.request.count, value)));
      requests.emplace_back(frame.Bytes());
    }
    for (const std::string& request : requests) {
      veltr::RpcMessageParser parser;
      veltr::RpcRecord reply;
      ASSERT_FALSE(parser.Feed(ReplyTo(broker, request))) << id;
      EXPECT_EQ(parser.Message().methodId, id + 1);
      EXPECT_EQ(ReadRecord(parser.Message(), method.reply, reply), veltr::RpcMatch::kMatches) << id;
    }
  }
}

TEST_F(HostileClient, AFailureNeverReadsAsASuccess) {
  const std::pair<uint64_t, std::string> failures[] = {
      {24, Frame(25, {kStringType, 2, 1}, {0, 0, 0xFFFFFFFF})},
      {26, Frame(27, {kBlobType, 1}, {0, 1})},
      {30, Frame(31, {kStringType, 2, 1}, {0, 0, 0xFFFFFFFF})},
      {62, Frame(63, {2, 1}, {0, 1})},
      {76, Frame(77, {2, kStringType}, {1, 0})},
      {90, Frame(91, {2, 2}, {0, 0})},
  };
  Broker broker(*this);
  for (const auto& [id, reply] : failures)
    EXPECT_EQ(ReplyTo(broker, Frame(id, {2}, {7})), reply) << id;
}

TEST_F(HostileClient, AHelloFromAnotherProcessIsDenied) {
  Broker broker(*this);
  const std::string hello = Frame(3, {4}, {4321});
  const std::string denial = Frame(4, {4, 7}, {5, 0});
  EXPECT_EQ(ReplyTo(broker, hello + Frame(1, {7}, {0}) + hello), denial + denial);
}

TEST_F(HostileClient, WhatIsNoRequestClosesThePipe) {
  for (const std::string& bytes :
       {Frame(0, {2}, {0}), Frame(4, {2}, {0}), Frame(7, {2}, {0}), Frame(94, {2}, {0}),
        Frame(92, {kStringType}, {0x7FFFFFFF}), std::string(64, 'x')}) {
    EXPECT_FALSE(Broker(*this).Serve(bytes));
  }
  EXPECT_EQ(replies, "");
}

}  // namespace
}  // namespace standin::broker

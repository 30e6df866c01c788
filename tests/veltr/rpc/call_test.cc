// Calls against a far end whose every byte the test writes.
#include <gmock/gmock.h>

#include <functional>

#include "host/frame.h"
#include "platform/mipns/error.h"
#include "rpc/connection.h"
#include "rpc/label_calls.h"
#include "rpc/protection_calls.h"
#include "tests/support/frames.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace test;
using enum BrokerRequestId;

// Holds both ends of a pipe in one process: the calls use the global connection and the test uses
// the far end. A reply is written before the call that reads it, so it already waits in the pipe
// and no second thread is needed.
class Call : public HostTest {
 protected:
  Call() { Connect(); }
  // The connection is global and would otherwise outlast the test that made it.
  ~Call() override { CloseBrokerPipe(); }

  // Replaces both ends at once. Bytes left unread in the old pipe are gone with it, so a test can
  // call this again to start from an empty one.
  void Connect() {
    os::PipeEnds ends = os::NewPipe().value();
    gBrokerConnection = std::make_unique<BrokerConnection>(std::move(ends.server));
    far = std::move(ends.client);
  }

  // All that has been sent, up to a status message that marks the end.
  std::string Sent() {
    // A read on an empty pipe would wait, so the reader needs a known end. The status value is one
    // that the requests in these tests do not contain.
    const std::string mark = Frame(1, {7}, {0x1122334455667788});
    EXPECT_EQ(RpcSendStatus(0x1122334455667788), RPC_OK);
    std::string bytes;
    char buffer[512];
    while (!bytes.ends_with(mark)) bytes.append(buffer, far.Read(buffer).value());
    // If no request went out, only the mark arrives and the result is empty.
    return bytes.substr(0, bytes.size() - mark.size());
  }

  os::Pipe far;
};

// One-letter texts show the order of the values.
std::string Request(uint64_t id, std::string_view values) {
  // Tags and values are gathered apart, because a frame holds all its tags before the first value.
  // For example, "7x10" becomes the tags 2, string, 2, 2 and the values 7, then length 1 with 'x',
  // then 1 and 0.
  Words types;
  Words payloads;
  for (const char value : values) {
    // This test has to come before the one for digits, since '#' sorts below '9' and would be
    // taken for a number. The text's bytes lie in the word with the first one lowest: 0x6B is 'k'.
    if (value == '#') {  // the metadata "k=v;"
      types.push_back(kBlobType);
      payloads.insert(payloads.end(), {4, 0x3B763D6B});
    } else if (value == '_') {  // the placeholder
      // A frame without values is not accepted, so a request without arguments carries a single 0
      // under tag 1.
      types.push_back(1);
      payloads.push_back(0);
    } else if (value <= '9') {
      types.push_back(2);
      payloads.push_back(value - '0');
    } else {
      types.push_back(kStringType);
      payloads.insert(payloads.end(), {1, static_cast<uint64_t>(value)});
    }
  }
  return Frame(id, types, payloads);
}

TEST_F(Call, RequestsHaveTheirIdsTagsAndOrder) {
  const std::vector<mipns::MetadataEntry> metadata = {{"k", "v"}};
  const mipns::PublishingLicenseInfo license = {{'k', '=', 'v', ';'}};
  ContentBuffer output;
  uint16_t flag = 0;
  std::string text;
  // Each row has the request's id, the expected values in the code of Request, and the call.
  // Different letters make swapped arguments show up.
  const std::tuple<uint64_t, const char*, std::function<void()>> cases[] = {
      {6, "ue", [] { RpcCallPrepareProtectionEngine("u", "e"); }},
      {8, "#ue", [&] { RpcCallGetProtectionAuthInfoFromPublishingLicense(&license, "u", "e"); }},
      {10, "tue", [] { RpcCallGetProtectionAuthInfoFromTemplateId("t", "u", "e"); }},
      {12, "ue", [] { RpcCallGetProtectionAuthInfoFromUserRights("u", "e"); }},
      {14, "#uea",
       [&] { RpcCallCreateProtectionHandlerFromPublishingLicense(&license, "u", "e", "a"); }},
      {16, "tuea", [] { RpcCallCreateProtectionHandlerFromTemplateId("t", "u", "e", "a"); }},
      {18, "uuea", [] { RpcCallCreateProtectionHandlerFromUserRights("u", "e", "a"); }},
      {20, "7", [] { RpcCallCanCheckRights(7); }},
      {22, "7r", [] { RpcCallCheckAccessRight(7, "r"); }},
      {24, "7x10",
       [&] { RpcCallDecryptDataUsingProtectionHandler(7, "x", output, nullptr, true, false); }},
      {26, "7", [] { RpcCallGetPublishingLicense(7); }},
      {28, "75", [] { RpcCallGetProtectedContentLength(7, 5); }},
      {30, "7x", [&] { RpcCallEncryptDataUsingProtectionHandler(7, "x", output, nullptr); }},
      {32, "7", [] { RpcCallDeleteProtectionHandlerDataInPIBroker(7); }},
      {34, "u", [] { RpcCallPreparePolicyEngine("u"); }},
      {36, "ue", [] { RpcCallGetPolicyAuthInfo("u", "e"); }},
      {38, "uea", [] { RpcCallSetPolicyAccessToken("u", "e", "a"); }},
      {40, "ue7#", [&] { RpcCallGetLabelNameHierarchySize("u", "e", 7, metadata); }},
      {42, "ue7#",
       [&] { RpcCallGetSensitivityLabelNameHierarchyFromLabelMetadata("u", "e", 7, metadata); }},
      {44, "ue", [] { RpcCallGetSensitivityLabelsData("u", "e"); }},
      {46, "_", RpcCallGetPolicyChangeAuthInfo},
      {48, "a", [] { RpcCallSetPolicyChangeAccessToken("a"); }},
      {50, "_", [] { RpcCallIsAccessTokenEmpty(); }},
      {52, "_", RpcCallGetProtectionEngineId},
      {54, "_", RpcCallGetPolicyEngineId},
      {56, "_", RpcCallGetAccessTokenRequest},
      {58, "1a", [] { RpcCallSetAccessToken(true, "a"); }},
      {60, "_", RpcCallIsPolicyChanged},
      {62, "fue", [&] { RpcCallIsLabellingRequired("f", "u", "e", flag); }},
      {64, "fue", [&] { RpcCallShowDefaultLabel("f", "u", "e", text); }},
      {66, "ue", [] { RpcCallFetchCustomURL("u", "e"); }},
      {68, "u#7e1", [&] { RpcCallGetMIPLabelId("u", metadata, 7, "e", true); }},
      {70, "ulec", [] { RpcCallApplyLabel("u", "l", "e", "c"); }},
      {72, "j", [] { RpcCallSetUserDefinedRights("j"); }},
      {74, "u#hejc", [&] { RpcCallRemoveLabel("u", metadata, "h", "e", "j", "c"); }},
      {76, "u#lhejc", [&] { RpcCallUpdateLabel("u", metadata, "l", "h", "e", "j", "c"); }},
      {78, "u#lec", [&] { RpcCallEditUDPLabel("u", metadata, "l", "e", "c"); }},
      {80, "ule", [] { RpcCallCheckIfLabelHasEncryption("u", "l", "e"); }},
      {82, "0", [] { RpcCallPerformPluginUnloadProcessing(); }},
      {84, "7", [] { RpcCallListUserIdsUDP(7); }},
      {86, "1", [] { RpcCallIsDKEEnabled(true); }},
      {92, "l", [] { RpcCallSetLocale("l"); }},
  };
  for (const auto& [id, values, call] : cases) {
    // A reply has the id of its request plus one. Even if its shape does not suit the call, it is
    // a whole frame with the right id, so the connection can serve the next row.
    far.Write(Frame(id + 1, {2}, {0}));
    Contain(call);  // That reply suits few of them.
    EXPECT_EQ(Sent(), Request(id, values)) << id;
  }

  // Two neighbouring bytes give the input and the output different addresses, so exchanging them
  // would change the frame.
  char memory[2] = {};
  const auto address = reinterpret_cast<uintptr_t>(memory);
  // The first value is the size and the second the success. The size has to survive a failure,
  // because it tells the caller how large a block to offer next.
  far.Write(Frame(89, {2, 2}, {9000, 0}));
  const ChunkOutcome outcome = RpcCallDecryptFileChunk(7, {memory, 1}, 5, false, true, memory + 1);
  EXPECT_EQ(Sent(), Frame(88, {2, 7, 2, 2, 2, 2, 7}, {7, address, 1, 5, 0, 1, address + 1}));
  EXPECT_FALSE(outcome.succeeded);
  EXPECT_EQ(outcome.size, 9000U);

  far.Write(Frame(91, {2, 2}, {1, 1}));
  EXPECT_TRUE(RpcCallEncryptFileChunk(7, {memory, 1}, 5, true, memory + 1).succeeded);
  EXPECT_EQ(Sent(), Frame(90, {2, 7, 2, 2, 2, 7}, {7, address, 1, 5, 1, address + 1}));
}

// Both ends read the one table, so no exchange between them could show a mistake in it.
TEST(Replies, HaveTheirTags) {
  // Each row pairs the tags of a reply with the ids of the requests that get it.
  const std::pair<Words, std::vector<int32_t>> shapes[] = {
      {{2}, {6, 20, 22, 28, 32, 34, 40, 50, 60, 72, 80, 82, 86, 92}},
      {{1}, {58}},
      {{23}, {44, 52, 54, 66, 68, 84}},
      {{26}, {42}},
      {{2, 1}, {62}},
      {{2, 2}, {88, 90}},
      {{2, 23}, {70, 74, 76, 78}},
      {{23, 1}, {64}},
      {{23, 23}, {46}},
      {{26, 1}, {26}},
      {{2, 23, 23}, {56}},
      {{23, 2, 1}, {24, 30}},
      {{23, 23, 1}, {38, 48}},
      {{23, 23, 2}, {8, 10, 12, 36}},
      {{2, 23, 23, 1}, {14, 16, 18}},
  };
  size_t checked = 0;
  for (const auto& [expected, ids] : shapes) {
    for (const int32_t id : ids) {
      const RpcShape& reply = FindBrokerRequest(id)->reply;
      Words tags;
      for (size_t i = 0; i < reply.count; ++i) tags.push_back(reply.fields[i].tag);
      EXPECT_EQ(tags, expected) << id;
    }
    checked += ids.size();
  }
  // Comparing the count with the table makes a request without a row here fail the test.
  EXPECT_EQ(checked, std::size(rpc_table::kRequests));
}

TEST_F(Call, NothingIsSentWithoutASubjectOrBeyondAFramesSize) {
  // A null licence, an empty template ID and handler 0 end the call before anything is written. No
  // reply has been prepared, so a call that did send would be left waiting for one.
  RpcCallGetProtectionAuthInfoFromPublishingLicense(nullptr, "u", "e");
  RpcCallGetProtectionAuthInfoFromTemplateId("", "u", "e");
  EXPECT_EQ(RpcCallCreateProtectionHandlerFromPublishingLicense(nullptr, "u", "e", "a"), 0U);
  EXPECT_EQ(RpcCallCreateProtectionHandlerFromTemplateId("", "u", "e", "a"), 0U);
  RpcCallDeleteProtectionHandlerDataInPIBroker(0);
  // The text alone fills the largest frame, which leaves no room for the header and the tags.
  EXPECT_EQ(RpcCall<kSetLocale>(std::string(RPC_MAX_FRAME_WORDS * 8, 'x')).Result(),
            RPC_ERR_SERIALIZE);
  EXPECT_EQ(Sent(), "");
}

TEST_F(Call, KeepAlivesAreSkippedAndNullFormsAreEmpty) {
  // Two status messages with value 0 come before the reply and are passed over. In the reply, tag
  // 8 is the null form of a string and reads as empty, and any number but 0, here 5, counts as
  // true.
  far.Write(Frame(1, {7}, {0}) + Frame(1, {7}, {0}) +
            Frame(37, {8, kStringType, 2}, {0, 1, 'r', 5}));
  const BrokerAuthInfo info = RpcCallGetPolicyAuthInfo("u", "e");
  EXPECT_EQ(info.authority, "");
  EXPECT_EQ(info.resource, "r");
  EXPECT_TRUE(info.skipSignIn);

  // Tag 10 is the null form of a blob and is accepted where the table names tag 26.
  far.Write(Frame(43, {10}, {0}));
  EXPECT_EQ(RpcCall<kGetSensitivityLabelNameHierarchyFromLabelMetadata>(
                std::string(), std::string(), 0, std::string())
                .Result(),
            RPC_OK);
}

TEST_F(Call, OnlyAWholeReplyWithTheRightIdLeavesThePipeUsable) {
  // The last member says whether the connection can be used afterwards. The first two replies have
  // the wrong number of values or the wrong tag, but they are read to their end, so the next frame
  // starts where it should. A wrong id or an unreadable frame gives no such certainty. A status
  // message is passed over only with value 0, so the one with 5 counts as a wrong id.
  const std::tuple<std::string, RpcResult, bool> cases[] = {
      {Frame(21, {2, 2}, {1, 1}), RPC_ERR_MALFORMED, true},
      {Frame(21, {1}, {1}), RPC_ERR_MALFORMED, true},
      {Frame(23, {2}, {1}), RPC_ERR_UNEXPECTED_ID, false},
      {Frame(1, {7}, {5}), RPC_ERR_UNEXPECTED_ID, false},
      {Frame(21, {0}, {1}), RPC_ERR_MALFORMED, false},
  };
  for (const auto& [reply, result, usable] : cases) {
    Connect();
    far.Write(reply);
    {
      const auto call = RpcCall<kCanCheckRights>(7);
      EXPECT_EQ(call.Result(), result);
      // The first reply holds a 1, but a reply that was refused gives none of its values to the
      // caller.
      EXPECT_FALSE(call.Flag(0));
    }
    // This reply is correct, so the next call answers true exactly when the connection has
    // survived the one before.
    far.Write(Frame(21, {2}, {1}));
    EXPECT_EQ(RpcCallCanCheckRights(7), usable);
    EXPECT_TRUE(ConnectBrokerPipe("VELTRPIBroker.exe"));
  }
}

TEST_F(Call, WithoutAFarEndNoCallPassesForAnswered) {
  far = os::Pipe();
  // The first round has a connection whose far end is gone, and the second has no connection at
  // all. Both have to look the same to the caller.
  for (int round = 0; round < 2; ++round, CloseBrokerPipe()) {
    // The results start with values that no call would set, which shows what a failure touches:
    // the label is cleared, but the flag and the size keep their 9.
    uint16_t required = 9;
    std::string label = "stale";
    ContentBuffer output;
    int64_t size = 9;
    EXPECT_TRUE(RpcCallIsAccessTokenEmpty());
    EXPECT_EQ(RpcCallIsLabellingRequired("f", "u", "e", required), 1);
    EXPECT_EQ(required, 9);
    EXPECT_EQ(RpcCallShowDefaultLabel("f", "u", "e", label), 1);
    EXPECT_EQ(label, "");
    EXPECT_FALSE(RpcCallEncryptDataUsingProtectionHandler(7, "x", output, &size));
    EXPECT_FALSE(RpcCallDecryptDataUsingProtectionHandler(7, "x", output, &size, true, true));
    EXPECT_EQ(size, 9);
    // Here a failure shows as an empty result, while the label and rights lookups below throw. A
    // caller has to be ready for both forms.
    EXPECT_TRUE(RpcCallGetPublishingLicense(7).empty());
    EXPECT_THROW(RpcCallGetSensitivityLabelsData("u", "e"), std::exception);
    EXPECT_THROW(RpcCallGetMIPLabelId("u", {}, 7, "e", true), BrokerFailure);
    EXPECT_THROW(RpcCallGetSensitivityLabelNameHierarchyFromLabelMetadata("u", "e", 7, {}),
                 BrokerFailure);
    EXPECT_THROW(RpcCallListUserIdsUDP(7), BrokerFailure);
    EXPECT_EQ(RpcHello(), 0U);
  }
  // The loop's last step has already closed the connection, so there is nothing left to close.
  EXPECT_FALSE(CloseBrokerPipe());
}

TEST_F(Call, ReportedErrorsAreThrownOrRaisedAndLeaveTheChannelFree) {
  // The last value is the error type, and 11 becomes kNoRights. It decides the outcome, even
  // though the first value is a 7 and not 0.
  far.Write(Frame(19, {2, kStringType, kStringType, 1}, {7, 1, 'm', 1, 'n', 11}));
  try {
    RpcCallCreateProtectionHandlerFromUserRights("u", "e", "a");
    // Reached only if the call returns without throwing.
    ADD_FAILURE();
  } catch (const mipns::Error& error) {
    EXPECT_EQ(error.GetErrorMessage() + error.GetErrorName(), "mn");
    EXPECT_EQ(error.GetErrorType(), mipns::ErrorType::kNoRights);
    EXPECT_EQ(error.Clone(), nullptr);
  }

  // An empty licence with a 1 behind it is raised as a host error, so RaisedBy compares codes here
  // where the case above catches a C++ exception.
  far.Write(Frame(27, {kBlobType, 1}, {0, 1}));
  EXPECT_EQ(RaisedBy([] { RpcCallGetPublishingLicense(7); }), kHostErrNoLicense);

  ContentBuffer output;
  // The reply has content and a success of 1, but also an error in its last value. The error wins
  // and the content must not reach the output.
  far.Write(Frame(31, {kStringType, 2, 1}, {1, 'x', 1, 0xFFFFFFFF}));
  EXPECT_EQ(RaisedBy([&] { RpcCallEncryptDataUsingProtectionHandler(7, "x", output, nullptr); }),
            kHostErrGeneral);
  EXPECT_TRUE(output.Empty());

  // The answer needs more than 32 bits, so a cut would show as 2. That it arrives at all shows
  // that the errors before it have given the channel back.
  far.Write(Frame(4, {4, 7}, {0, 0x100000002}));
  EXPECT_EQ(RpcHello(), 0x100000002U);
}

}  // namespace
}  // namespace veltr

// What only a sandboxed host meets: the broker's life and death, its chunks and its wishes.

#include <algorithm>
#include <thread>

#include "model/content_framing.h"
#include "model/label_info.h"
#include "rpc/requests.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/sandbox/sandbox.h"
#include "standins/host/ui/alerts.h"
#include "standins/sdk/segments.h"
#include "tests/end_to_end/labelled_sample.h"

namespace standin {
namespace {

using test::Mode;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Request = veltr::BrokerRequestId;

// Plays a host that leaves policy and protection work to a broker process, and watches the pipe
// between them through a relay. A test starts the host, discards what the start itself sent, works
// on a document, and then counts requests by kind or has the broker killed at a chosen reply.
// Reading the relay's list empties it, so the order of work and counting matters. The sizes mark
// the edges for streams: 0x400000 is 4 MiB for a single request, 0x1400000 is 20 MiB for a chunk.
constexpr size_t kSingleRequestLimit = 0x400000;
constexpr size_t kChunkSize = 0x1400000;
// How far the main loop is moved on for the idle host's periodic work to come due. One policy
// period spans twenty token periods, 600 / 30.
constexpr uint32_t kTokenPeriod = 30;
constexpr uint32_t kPolicyPeriod = 600;

// The size of the stream that is `size` bytes with its length in front, or once it is protected.
constexpr size_t FramedAs(size_t size) { return size - veltr::kContentLengthSize; }
// Works back from the protected size: takes off the header and one tag for each whole segment in
// `size`, then the length in front. The division comes first, so a partial last segment adds no
// tag.
constexpr size_t ProtectedAs(size_t size) {
  return FramedAs(size - sdk::kHeaderSize - size / sdk::kSegmentSize * sdk::kTagSize);
}

class BrokerMode : public test::LabelledSampleTest {
 protected:
  // With a relay in the pipe, which has seen nothing yet.
  void StartWatchedAs(const std::string& user) {
    StartAs(user, Mode::kSandboxed, [] { Sandbox::Get().useRelay = true; });
    // Throws away the requests of the start itself, which would otherwise show up in the first
    // count.
    TakeRequests();
  }

  // Empties the relay's list, so a second call returns just what was sent since the first.
  static std::vector<Request> TakeRequests() {
    std::vector<Request> requests;
    for (const int32_t id : Sandbox::Get().GetRelay().TakeRequests()) {
      requests.push_back(static_cast<Request>(id));
    }
    return requests;
  }

  // The default argument is evaluated anew at each call and drains the relay. To count two kinds
  // over the same stretch of work, take the requests once and pass them in.
  static int Count(Request request, const std::vector<Request>& requests = TakeRequests()) {
    return static_cast<int>(std::count(requests.begin(), requests.end(), request));
  }

  // A reply carries the id of its request plus one. Waiting for the reply means that the request
  // has already gone out when the broker dies.
  static void KillBrokerAtReplyTo(Request request, uint64_t nth) {
    Sandbox::Get().GetRelay().FailMessage(static_cast<int32_t>(request) + 1, PipeFault::kKillBroker,
                                          nth);
  }

  Document& NewLabelledWithStream(size_t size) {
    Document& document = NewDocument();
    document.Objects().Root().Put("Attachment", document.Objects().NewStream(test::Noise(size)));
    EXPECT_TRUE(Apply(document, kSecretLabelId));
    // Taken after labelling but before any save, as the reference for HasTheContent.
    content = AllContent(document.Objects());
    return document;
  }

  bool HasTheContent(const Document& document) const {
    return AllContent(document.Objects()) == content;
  }

  struct ChunkRequests {
    int encrypting;
    int decrypting;
  };

  // The first count drains what the save sent, so the second sees the open alone. Reading all
  // content belongs to the open here, because it makes sure that the large stream is really
  // decrypted before the requests are counted.
  DocumentImage ExpectRoundTrip(size_t size, ChunkRequests expected) {
    SCOPED_TRACE(size);
    DocumentImage image = SaveImage(NewLabelledWithStream(size));
    EXPECT_EQ(Count(Request::kEncryptFileChunk), expected.encrypting);
    EXPECT_TRUE(HasTheContent(*OpenImage(image)));
    EXPECT_EQ(Count(Request::kDecryptFileChunk), expected.decrypting);
    return image;
  }

  static size_t SignIns() { return User().TimesAsked(Question::kSignIn); }

  std::vector<std::string> content;  // Of the document that was labelled last.
};
RUN_IN_BROKER_MODE(BrokerMode);

TEST_P(BrokerMode, StartsOnlyWithABrokerUnlessTheHostMayUseTheNetwork) {
  StartAs(kOwner, [] { Sandbox::Get().useRelay = true; });
  EXPECT_THAT(TakeRequests(), ElementsAre(Request::kIsDKEEnabled, Request::kSetLocale));

  // Without a broker and without the preference the start itself fails, instead of falling back to
  // work within the host.
  EXPECT_THROW(StartAs(kOwner, [] { Sandbox::Get().brokerAvailable = false; }), std::runtime_error);

  StartAs(kOwner, [] { Preferences::Get().Set("FeatureLockdown/MIPEnableWinHTTP", true); });
  EXPECT_EQ(LabelName(Open(SaveLabelled(kSecretLabelId))), "Secret");
  EXPECT_FALSE(Sandbox::Get().IsBrokerRunning());
}

TEST_P(BrokerMode, AChangedPreferenceDoesNotChangeTheModeOfARunningHost) {
  StartWatchedAs(kOwner);
  Preferences::Get().Set("FeatureLockdown/MIPEnableWinHTTP", true);
  // Labelling still goes through the broker, since the preference was set after the start.
  SaveLabelled(kSecretLabelId);
  EXPECT_THAT(TakeRequests(), Contains(Request::kCreateProtectionHandlerFromTemplateId));
}

TEST_P(BrokerMode, AFileOfOneModeOpensInTheOther) {
  const std::pair<const char*, const char*> labels[] = {{kStaffLabelId, "Confidential\\Staff"},
                                                        {kCustomLabelId, "Confidential\\Custom"}};
  // Both directions with both labels make four rounds. The reader gets a new host each time, so
  // nothing but the image passes between the modes.
  for (const auto& [from, to] : {std::pair(Mode::kInProcess, Mode::kSandboxed),
                                 std::pair(Mode::kSandboxed, Mode::kInProcess)}) {
    for (const auto& [id, name] : labels) {
      StartAs(kOwner, from);
      AnswerEverything();
      Document& document = Hold(test::NewVariedDocument());
      ASSERT_TRUE(Apply(document, id));
      content = AllContent(document.Objects());
      const DocumentImage image = SaveImage(document);

      StartAs(kReader, to);
      Document& opened = Open(image);
      EXPECT_TRUE(HasTheContent(opened));
      EXPECT_EQ(LabelName(opened), name);
    }
  }
}

TEST_P(BrokerMode, StreamsGoInChunksOnlyBeyondTheLimitOfOneRequest) {
  StartWatchedAs(kOwner);
  // The protected stream is exactly 4 MiB, so it fits in one request both ways. One byte more and
  // decrypting needs chunks, while the smaller plain stream still fits. At FramedAs the plain
  // stream itself fills the request; one byte beyond that, encrypting goes in chunks too.
  ExpectRoundTrip(ProtectedAs(kSingleRequestLimit), {0, 0});
  ExpectRoundTrip(ProtectedAs(kSingleRequestLimit) + 1, {0, 1});
  ExpectRoundTrip(FramedAs(kSingleRequestLimit), {0, 1});
  ExpectRoundTrip(FramedAs(kSingleRequestLimit) + 1, {1, 1});
}

// A short last chunk also brings out the segment that the cipher has held back, and so needs a
// second request with a larger block.
TEST_P(BrokerMode, StreamsOnBothSidesOfAChunksEndComeBackByteForByte) {
  StartWatchedAs(kOwner);
  ExpectRoundTrip(ProtectedAs(kChunkSize), {1, 1});
  // One byte past 20 MiB leaves a short second chunk: one request for the full chunk and two for
  // the last make three.
  ExpectRoundTrip(ProtectedAs(kChunkSize) + 1, {1, 3});
  ExpectRoundTrip(FramedAs(kChunkSize), {1, 3});
  const DocumentImage image = ExpectRoundTrip(FramedAs(kChunkSize) + 1, {3, 3});

  // Reading the image in process shows that chunks encrypted by the broker form the same stream
  // that the other mode expects.
  StartAs(kReader, Mode::kInProcess);
  EXPECT_TRUE(HasTheContent(Open(image)));
}

TEST_P(BrokerMode, ABrokerThatDiesDuringAnOpenGivesAnErrorAndNoFurtherSignIn) {
  // The length in front pushes a stream of kChunkSize bytes over one chunk, so decrypting takes
  // several requests and the second reply falls in the middle.
  const DocumentImage image = SaveImage(NewLabelledWithStream(kChunkSize));
  const struct {
    Request request;
    uint64_t nth;
    size_t signIns;
    size_t alerts;  // Once the session stands, it is for the host to report a failure.
  } cases[] = {
      {Request::kPrepareProtectionEngine, 1, 0, 1},
      {Request::kCreateProtectionHandlerFromPublishingLicense, 1, 1, 1},
      {Request::kGetPolicyAuthInfo, 1, 1, 1},
      {Request::kGetSensitivityLabelNameHierarchyFromLabelMetadata, 1, 2, 1},
      {Request::kCheckAccessRight, 1, 2, 0},
      {Request::kDecryptDataUsingProtectionHandler, 3, 2, 0},
      {Request::kDecryptFileChunk, 2, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    StartWatchedAs(kReader);
    KillBrokerAtReplyTo(c.request, c.nth);
    // The content has to be read as well, since the last cases die while streams are decrypted.
    EXPECT_THROW(AllContent(Open(image).Objects()), HostError);
    EXPECT_TRUE(Sandbox::Get().GetRelay().HasFailed());
    // Counted before the second attempt, whose own alerts would blur the number.
    EXPECT_EQ(Alerts::Get().Messages().size(), c.alerts);
    // Gives the periodic tasks their chance to ask for a token. The sign-ins must stay at what the
    // first open needed, although another open is tried as well.
    MainLoop::Get().Advance(kPolicyPeriod);
    EXPECT_FALSE(TryOpen(image));
    EXPECT_EQ(SignIns(), c.signIns);
  }
}

TEST_P(BrokerMode, ABrokerThatDiesDuringASaveFailsItAndEveryLaterOne) {
  const struct {
    Request request;
    uint64_t nth;
    size_t size;
  } cases[] = {
      {Request::kGetPublishingLicense, 1, 1},
      {Request::kGetProtectedContentLength, 1, 1},
      {Request::kEncryptDataUsingProtectionHandler, 2, 1},
      {Request::kEncryptFileChunk, 2, kChunkSize},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    StartWatchedAs(kOwner);
    Document& document = NewLabelledWithStream(c.size);
    // Set after labelling, so that the kill meets the save and not the label change.
    KillBrokerAtReplyTo(c.request, c.nth);
    EXPECT_THROW(SaveImage(document), HostError);
    EXPECT_TRUE(Sandbox::Get().GetRelay().HasFailed());
    // The host does not bring up a new broker for a second attempt, so the document cannot be
    // saved in this session.
    EXPECT_THROW(SaveImage(document), HostError);
  }
}

TEST_P(BrokerMode, ABrokerThatDiesDuringALabelChangeFailsIt) {
  for (const Request request :
       {Request::kApplyLabel, Request::kCreateProtectionHandlerFromTemplateId}) {
    StartWatchedAs(kOwner);
    // Set before the label is applied, because both requests belong to that step.
    KillBrokerAtReplyTo(request, 1);
    Document& document = NewDocument();
    content = AllContent(document.Objects());
    EXPECT_FALSE(Apply(document, kSecretLabelId));
    EXPECT_TRUE(HasTheContent(document));
  }
}

TEST_P(BrokerMode, LeavesNeitherHandlersNorRightsBehindInTheBroker) {
  StartWatchedAs(kOwner);
  const DocumentImage image = SaveLabelled(kCustomLabelId);
  std::vector<Request> requests = TakeRequests();
  const auto protection =
      std::find(requests.begin(), requests.end(), Request::kCreateProtectionHandlerFromUserRights);
  // Looks from the creation of the handler onwards, so the rights sent to create it do not count.
  // The one later request is the rights being replaced afterwards. Had no handler been created,
  // the range would be empty and the count 0.
  EXPECT_EQ(Count(Request::kSetUserDefinedRights, {protection, requests.end()}), 1);

  {
    // The inner block closes the document before the requests are taken, so that the deletions
    // made on closing are among them.
    const UniqueDocument document = OpenImage(image);
    void* authData = nullptr;
    ASSERT_TRUE(CallPlugin(test::Handler().getAuthData, document.get(), kObjectDocument,
                           kOperationOpen, &authData));
  }
  requests = TakeRequests();
  // Opening and asking for the authorization data lead to two handlers between them, and each
  // needs its deletion.
  EXPECT_EQ(Count(Request::kCreateProtectionHandlerFromPublishingLicense, requests), 2);
  EXPECT_EQ(Count(Request::kDeleteProtectionHandlerDataInPIBroker, requests), 2);
}

TEST_P(BrokerMode, TheIdleHostBringsTheTokenThatTheBrokerWantsInOneWindow) {
  EXPECT_THAT(MainLoop::Get().Periodic(), IsEmpty());
  User().cancelsSignIn = true;
  EXPECT_FALSE(Apply(NewDocument(), kPublicLabelId));
  // A cancelled sign-in must not come back by itself: the count stays at one after the token
  // period.
  MainLoop::Get().Advance(kTokenPeriod);
  EXPECT_EQ(SignIns(), 1u);

  // Unlike a user who declines, a service that is out of reach leaves the broker with a wish.
  User().cancelsSignIn = false;
  Tenant().Edit([](auto& tenant) { tenant.reachable = false; });
  EXPECT_FALSE(Apply(NewDocument(), kPublicLabelId));
  Tenant().Edit([](auto& tenant) { tenant.reachable = true; });
  User().asked.clear();
  User().whenAsked = [](Question) {
    // Lets time pass while the sign-in window is still open, so the periodic task comes due inside
    // its own question. The check for the first sign-in keeps this from nesting without end.
    if (SignIns() == 1) MainLoop::Get().Advance(kTokenPeriod);
  };
  MainLoop::Get().Advance(3 * kTokenPeriod);
  EXPECT_EQ(SignIns(), 1u);

  Tenant().Edit([](auto& tenant) { tenant.reachable = false; });
  // The answer comes without the service, so the idle sign-in has already brought the policy in.
  EXPECT_EQ(CallPlugin(Table().IsUDPLabel, kCustomLabelId), 1);
}

TEST_P(BrokerMode, TheIdleHostRenewsAChangedPolicyAndOutlivesAFailedRenewal) {
  const auto firstLabel = [] {
    int32_t failed = 0;
    return CallPlugin(Table().GetSensitivityLabelsData, &failed).at(0).name;
  };
  StartWatchedAs(kOwner);
  ASSERT_EQ(firstLabel(), "Public");

  // The broker learns of a change in its own time.
  const auto renameAndIdleUntilRenewal = [](const char* name) {
    Tenant().Edit([&](auto& tenant) { tenant.policy.labels.at(0).name = name; });
    // Keeps idling until the relay sees the new token go to the broker. Each count drains the
    // list, so a request from an earlier renewal cannot end the loop.
    do {
      std::this_thread::yield();
      MainLoop::Get().Advance(kPolicyPeriod);
    } while (Count(Request::kSetPolicyChangeAccessToken) == 0);
  };
  renameAndIdleUntilRenewal("Open");
  EXPECT_EQ(firstLabel(), "Open");
  EXPECT_EQ(SignIns(), 1u);

  // With the user gone the renewal cannot succeed, and the labels fetched before must stay in use.
  Tenant().Edit([](auto& tenant) { std::erase(tenant.users, kOwner); });
  renameAndIdleUntilRenewal("Never seen");
  EXPECT_EQ(firstLabel(), "Open");
  // A failed renewal must not take the periodic tasks away, or no later one could follow.
  EXPECT_THAT(MainLoop::Get().Periodic(),
              ElementsAre(Field(&MainLoop::Task::name, "GetAccessToken"),
                          Field(&MainLoop::Task::name, "PolicyChanged")));
}

}  // namespace
}  // namespace standin

// What is left on the machine when a broker, or its host, is killed.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "rpc/requests.h"
#include "standins/host/sandbox/sandbox.h"
#include "standins/pdf/pdf_file.h"
#include "tests/end_to_end/labelled_sample.h"

namespace standin {
namespace {

// Kills the broker in the middle of a save, and the host while its broker runs, and checks what
// remains: the old file, unchanged and alone in its folder, and no process. The first case puts a
// relay in the pipe to time the kill; the second forks a host that kills itself.
class BrokerDeath : public test::LabelledSampleTest {};
RUN_IN_BROKER_MODE(BrokerDeath);

TEST_P(BrokerDeath, DuringASaveLeavesTheTargetUntouched) {
  const test::TempFolder folder;
  const std::filesystem::path file = folder / "document.pdf";
  pdf::Save(NewDocument(), file);
  const std::string before = test::Slurp(file);

  StartAs(kOwner, [] { Sandbox::Get().useRelay = true; });
  Document& document = Hold(pdf::Open(file));
  // 5 << 20 is 5 MiB, more than the 4 MiB that fit in one request, so the save has to send the
  // chunk request that triggers the kill.
  document.Objects().Root().Put("Large", document.Objects().NewStream(test::Noise(5 << 20)));
  ASSERT_TRUE(Apply(document, kSecretLabelId));
  Relay& relay = Sandbox::Get().GetRelay();
  relay.FailMessage(static_cast<int32_t>(veltr::BrokerRequestId::kEncryptFileChunk),
                    PipeFault::kKillBroker);

  EXPECT_THROW(pdf::Save(document, file), HostError);
  EXPECT_TRUE(relay.HasFailed());
  EXPECT_EQ(test::Slurp(file), before);
  // One entry means that the failed save left no partial file beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_P(BrokerDeath, FollowsThatOfItsHost) {
  Stop();
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // The orphan becomes our child.
  if (fork() == 0) {
    EXPECT_NO_THROW({
      StartAs(kOwner);
      Open(SaveLabelled(kSecretLabelId));
    });
    raise(SIGKILL);
  }

  // This waits for as long as either lives.
  int ended = 0;
  while (wait(nullptr) > 0) ++ended;
  // The forked host and the broker it orphaned.
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace standin

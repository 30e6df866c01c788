// Protected documents as their users meet them.
#include <chrono>
#include <functional>

#include "platform/os/folders.h"
#include "standins/host/account/user.h"
#include "standins/host/core/events.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/gate.h"
#include "standins/host/ui/progress.h"
#include "standins/tenant/sdk_fault.h"
#include "tests/end_to_end/protected_sample.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Protection : public test::ProtectedSampleTest {};
RUN_IN_EVERY_MODE(Protection);

// Spells the rights out in a fixed order so that a test can compare one string: "may view print"
// for open and print, and a bare "may" when nothing is allowed.
std::string Allowed(const Document& document) {
  const std::pair<uint32_t, const char*> operations[] = {{kOperationOpen, " view"},
                                                         {kOperationPrint, " print"},
                                                         {kOperationCopy, " copy"},
                                                         {kOperationEdit, " edit"},
                                                         {kOperationSecure, " secure"}};
  std::string allowed = "may";
  for (const auto& [operation, name] : operations) {
    if (document.security.Allows(operation)) allowed += name;
  }
  return allowed;
}

// Rounds the clock down to whole Ticks before adding the days. A negative count gives a past time,
// so -1 makes a licence that ran out a day ago.
mipns::TimePoint DaysFromNow(int days) {
  return std::chrono::floor<mipns::Ticks>(std::chrono::system_clock::now()) +
         std::chrono::days(days);
}

TEST_P(Protection, GivesEveryByteBackToOwnerAndReaderWithTheirPermissions) {
  const std::pair<std::string, const char*> cases[] = {
      {StaffLicense(), "may view print"},
      {test::LicenseByUserRights(kOwner, {{{kReader}, {"VIEW", "EXTRACT", "EDIT"}}},
                                 DaysFromNow(1)),
       "may view copy edit"},
  };
  for (const auto& [license, readerMay] : cases) {
    StartAs(kOwner);
    const DocumentImage image = Protect(license, test::NewVariedDocument());
    for (const std::string& stored : AllContent(*image)) {
      for (const std::string& plain : content) {
        // Looks for the first 8 bytes of each plain string in the stored ones. Shorter strings are
        // skipped, since a few bytes can turn up in encrypted data by chance.
        if (plain.size() >= 8) {
          EXPECT_EQ(stored.find(plain.substr(0, 8)), std::string::npos);
        }
      }
    }

    StartAs(kOwner);
    const Document& owners = Open(image);
    EXPECT_TRUE(HasTheContent(owners));
    EXPECT_EQ(Allowed(owners), "may view print copy edit secure");

    StartAs(kReader);
    Document& readers = Open(image);
    EXPECT_TRUE(HasTheContent(readers));
    EXPECT_EQ(Allowed(readers), readerMay);
    EXPECT_THAT(Alerts(), IsEmpty());
    EXPECT_THAT(Events::Get().fileEvents, ElementsAre(R"({"ProtectionHandlerSuccess":"Success"})"));

    const DocumentImage savedAgain = SaveImage(readers);
    // The reader's save must carry the publishing licence over byte for byte and not put the
    // document under a new one.
    EXPECT_EQ(
        savedAgain->trailer->Get("Encrypt").Get("PublishingLicense").As<NoxObjRec::String>().bytes,
        license);
    EXPECT_TRUE(HasTheContent(Open(savedAgain)));
  }
}

TEST_P(Protection, NewProtectionReplacesTheOldAtTheNextSave) {
  Document& document = Open(Protect(StaffLicense()));
  // The document was opened under the staff licence. After the save just the new licence counts:
  // the outsider gets in, and the reader, whom the template let in, does not.
  test::ProtectWith(document, test::LicenseByUserRights(kOwner, {{{kOutsider}, {"VIEW"}}}));
  const DocumentImage image = SaveImage(document);

  StartAs(kOutsider);
  EXPECT_TRUE(HasTheContent(Open(image)));
  StartAs(kReader);
  EXPECT_FALSE(TryOpen(image));
}

TEST_P(Protection, ARefusalGivesItsAlertAndNoDocument) {
  const DocumentImage staff = Protect(StaffLicense());
  const DocumentImage expired =
      Protect(test::LicenseByUserRights(kOwner, {{{kReader}, {"VIEW"}}}, DaysFromNow(-1)));
  // PRINT without VIEW: the authorisation itself goes through, so the event reads Success and no
  // alert is shown, yet the document must not open.
  const DocumentImage printOnly =
      Protect(test::LicenseByUserRights(kOwner, {{{kReader}, {"PRINT"}}}));
  // The fileEvent text need only be a part of the one event that is reported. A null alert means
  // that no alert may appear, and rows without prepare hand StartAs an empty function.
  const struct {
    const char* user;
    const DocumentImage& image;
    const char* alert;
    const char* fileEvent;
    std::function<void()> prepare;
  } cases[] = {
      {kOutsider, staff, "Access to this document is restricted.", R"("RMSExceptionType":11})"},
      {kReader, expired, "Your access to this content has expired.", R"("RMSExceptionType":12})"},
      {kReader, staff, "Unable to authenticate because an empty access token was received.",
       R"("RMSExceptionType":8})", [] { User::Get().cancelsSignIn = true; }},
      {"", staff, nullptr, R"({"RMSUsernameUnknown":1})"},
      {kReader, printOnly, nullptr, "Success"},
      {kReader, staff, "The network location cannot be reached.", R"("RMSExceptionType":3})",
       [] { Tenant().Edit([](auto& tenant) { tenant.reachable = false; }); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileEvent);
    StartAs(c.user, c.prepare);
    EXPECT_FALSE(TryOpen(c.image));
    if (c.alert) {
      EXPECT_THAT(Alerts(), ElementsAre(StartsWith(c.alert)));
    } else {
      EXPECT_THAT(Alerts(), IsEmpty());
    }
    EXPECT_THAT(Events::Get().fileEvents, ElementsAre(HasSubstr(c.fileEvent)));
  }
}

TEST_P(Protection, ACancelledSignInCanBeTriedAgain) {
  const DocumentImage image = Protect(StaffLicense());
  StartAs(kReader, [] { User::Get().cancelsSignIn = true; });
  ASSERT_FALSE(TryOpen(image));
  User::Get().cancelsSignIn = false;
  EXPECT_TRUE(HasTheContent(Open(image)));
}

TEST_P(Protection, ThePolicySideMustAnswerTooUnlessItIsSwitchedOff) {
  const DocumentImage image = Protect(StaffLicense());
  const auto cancelSecondSignIn = [] {
    User::Get().whenAsked = [](User::Question) {
      // Set anew at each question: at the first sign-in the count is 1 and it goes through, at the
      // second it is 2 and the user cancels.
      User::Get().cancelsSignIn = User::Get().TimesAsked(User::Question::kSignIn) > 1;
    };
  };
  StartAs(kReader, cancelSecondSignIn);
  EXPECT_FALSE(TryOpen(image));
  EXPECT_EQ(Alerts().size(), 1u);
  EXPECT_THAT(Events::Get().fileEvents, ElementsAre(HasSubstr("RMSExceptionThrown")));

  // The same hook is in place, but with policy authentication off the open must not depend on a
  // second sign-in.
  StartAs(kReader, [&] {
    cancelSecondSignIn();
    Preferences::Get().Set("MicrosoftAIP/EnablePolicyAuthentication", false);
  });
  EXPECT_TRUE(HasTheContent(Open(image)));
}

TEST_P(Protection, AChangedByteIsAnErrorAndNeverWrongContent) {
  const DocumentImage image = Protect(StaffLicense());
  // Flips one bit at the front, in the middle and at the end, drops the last byte, and cuts the
  // data to 3 bytes. XOR with 1 changes a byte whatever its value.
  const std::function<void(std::string&)> changes[] = {
      [](std::string& bytes) { bytes.front() ^= 1; },
      [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; },
      [](std::string& bytes) { bytes.back() ^= 1; },
      [](std::string& bytes) { bytes.pop_back(); },
      [](std::string& bytes) { bytes.resize(3); },
  };
  for (const auto& change : changes) {
    DocumentImage copy = CopyDocument(*image);
    change(copy->trailer->Get("Encrypt").Get("PublishingLicense").As<NoxObjRec::String>().bytes);
    EXPECT_FALSE(TryOpen(copy));

    copy = CopyDocument(*image);
    change(copy->Info().Get("Title").As<NoxObjRec::String>().bytes);
    EXPECT_FALSE(TryOpen(copy));

    copy = CopyDocument(*image);
    NoxObjRec& page = *copy->Root().Get("Pages").Get("Kids").As<NoxObjRec::Array>().front();
    std::string stored = ReadContent(page.Get("Contents"), NoxStreamMode::kAsStored);
    change(stored);
    page.Get("Contents").As<NoxObjRec::Stream>().data = DataInMemory(stored);
    // A damaged licence or title stops the open itself, but damaged page content comes to light
    // only when it is read. The document therefore opens here, and reading and saving must both
    // throw rather than pass on wrong bytes.
    Document& document = Open(copy);
    EXPECT_THROW(AllContent(document.Objects()), HostError);
    EXPECT_THROW(SaveImage(document), HostError);
  }
}

TEST_P(Protection, EachAuthorisationHasItsOwnRightsAndAFailedOneHasNone) {
  const DocumentImage image = Protect(StaffLicense());
  StartAs(kReader);
  Document& document = Open(image);
  // Gives each template in the tenant the new grants, then asks the handler to authorise the
  // document that is already open, without reopening it. The result tells whether it agreed.
  const auto authorize = [&](std::vector<mipns::UserRights> grants) {
    Tenant().Edit([&](auto& tenant) {
      for (ProtectionTemplate& protection : tenant.templates) protection.grants = grants;
    });
    void* authData = nullptr;
    return CallPlugin(test::Handler().getAuthData, &document, kObjectDocument, kOperationOpen,
                      &authData);
  };
  ASSERT_EQ(Allowed(document), "may view print");

  EXPECT_TRUE(authorize({{{kReader}, {"VIEW", "EDITRIGHTSDATA"}}}));
  // Rights are replaced and not added up: print is gone because the new grant lacks it, and
  // EDITRIGHTSDATA shows up as secure.
  EXPECT_EQ(Allowed(document), "may view secure");

  EXPECT_FALSE(authorize({{{kOutsider}, {"VIEW"}}}));
  // A refusal also takes away what the earlier authorisation allowed, and with it the access to
  // the content, until a later one succeeds.
  EXPECT_EQ(Allowed(document), "may");
  EXPECT_THROW(AllContent(document.Objects()), HostError);
  EXPECT_THROW(SaveImage(document), HostError);
  EXPECT_EQ(Alerts().size(), 1u);

  EXPECT_TRUE(authorize({{{kReader}, {"VIEW"}}}));
  EXPECT_TRUE(HasTheContent(document));
}

TEST_P(Protection, ShowsItsStagesAndEndsTheMonitorWhenTheHostIsIdle) {
  const DocumentImage image = Protect(StaffLicense());
  StartAs(kReader, [] { Progress::Get().offered = true; });
  EXPECT_EQ(Open(image).busyState, 0);
  EXPECT_THAT(Progress::Get().shown,
              Contains(ProgressState{true, "Waiting (please enter password)", 1, 4}));
  // The monitor is still running at its last stage when the open returns; its end waits for the
  // deferred work that RunDeferred carries out.
  EXPECT_EQ(Progress::Get().state, (ProgressState{true, "Opening", 4, 4}));
  MainLoop::Get().RunDeferred();
  EXPECT_FALSE(Progress::Get().state.running);
}

TEST_P(Protection, SavedCredentialsAndEnginesSpareTheNextRunItsDialogs) {
  const DocumentImage image = Protect(StaffLicense());
  StartAs(kReader, [] {
    Preferences::Get().Set("MicrosoftAIP/SaveCredentials", true);
    User::Get().savesCredentials = true;
  });
  Open(image);
  const auto preferences = Preferences::Get().All();
  const std::string suffix = GetParam() == test::Mode::kSandboxed ? "Sand" : "";
  EXPECT_TRUE(preferences.contains("MicrosoftAIP/ProtectionEngineId" + suffix));

  // A user without a name is refused in the test of refusals above, so an open that succeeds here,
  // with no question asked, must rest on what the first run saved.
  StartAs("", [&] {
    for (const auto& [path, value] : preferences) Preferences::Get().Set(path, value);
  });
  EXPECT_EQ(Allowed(Open(image)), "may view print");
  EXPECT_THAT(User::Get().asked, IsEmpty());
  EXPECT_EQ(Preferences::Get().All(), preferences);
}

TEST_P(Protection, TheLogTellsOfTheSessionAndHoldsNoToken) {
  const DocumentImage image = Protect(StaffLicense());
  const std::filesystem::path folder =
      std::filesystem::path(os::LocalAppDataFolder()) / "Microsoft" / "RMSLocalStorage";
  StartAs(kReader, [] { Preferences::Get().Set("MicrosoftAIP/EnableLogging", true); });
  Open(image);
  // Stop comes before the log is read because the unload entry expected below is written as the
  // session ends.
  Stop();

  const std::string log = test::Slurp(folder / "veltrLog.txt");
  EXPECT_THAT(log, HasSubstr("::InitSession Got Protection Engine Id : "));
  EXPECT_THAT(log, HasSubstr("::PerformPluginUnloadProcessing"));
  EXPECT_THAT(log, Not(HasSubstr("eyJ")));  // How every token's parts begin.
}

// Runs `attempt` with the first, the second, ... call of each kind failing, and `check` after each.
void SweepFaults(const std::function<void()>& attempt, const std::function<void()>& check) {
  const SdkFault sdk(TenantStore::FromEnvironment());
  const std::function<void(uint64_t)> faults[] = {
      [](uint64_t nth) { Gate::Get().FailCall(nth); },
      [](uint64_t nth) { Gate::Get().FailAllocation(nth); },
      [&](uint64_t nth) { sdk.Arm(nth); },
  };
  for (const auto& arm : faults) {
    uint64_t nth = 0;
    // Starts with reached set so that the first pass runs, then counts nth up until an attempt
    // ends without its fault being reached. If an attempt makes 5 calls, passes 1 to 5 fail one
    // each, and pass 6 runs clean and ends the loop.
    for (bool reached = true; reached;) {
      SCOPED_TRACE(++nth);
      arm(nth);
      bool failed = false;
      try {
        attempt();
      } catch (const HostError&) {
        failed = true;
      }
      // Read while the faults are still armed. They are switched off before check, so that its own
      // calls do not fail.
      reached = Gate::Get().HasFailed() || sdk.WasReached();
      Gate::Get().StopFailing();
      sdk.Disarm();
      EXPECT_TRUE(reached || !failed);
      if (!failed) check();
    }
    // A count of 1 would mean that not even the first call of this kind happened, so the sweep
    // would have tested nothing.
    EXPECT_GT(nth, 1u);
  }
}

TEST_P(Protection, WhateverFailsASaveIsWholeAndProtectedOrAnError) {
  Document& document = Open(Protect(StaffLicense()));
  test::ProtectWith(document, test::LicenseByUserRights(kOwner, {{{kOutsider}, {"VIEW"}}}));
  DocumentImage image;
  std::vector<DocumentImage> saved;
  // One document is saved again and again, so a failed save must leave it fit for the next. The
  // image moves to saved just after a success, and the opening waits until the sweep is over
  // because it needs another user.
  SweepFaults([&] { image = SaveImage(document); }, [&] { saved.push_back(std::move(image)); });

  StartAs(kOutsider);  // Who could not open the protection that was replaced.
  for (const DocumentImage& result : saved) {
    const Document& reopened = Open(result);
    EXPECT_TRUE(reopened.security.Current().IsSet());
    EXPECT_TRUE(HasTheContent(reopened));
  }
}

TEST_P(Protection, WhateverFailsAnOpenGivesTheContentOrAnError) {
  const DocumentImage image = Protect(StaffLicense());
  StartAs(kReader);
  std::vector<std::string> read;
  // The temporary document is gone at the end of the statement, so each pass opens the image anew,
  // and content still holds what Protect recorded.
  SweepFaults([&] { read = AllContent(OpenImage(image)->Objects()); },
              [&] { EXPECT_EQ(read, content); });
}

}  // namespace
}  // namespace standin

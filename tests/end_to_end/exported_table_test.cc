// The entries of the exported table besides the three label changes.
#include <chrono>
#include <thread>

#include "model/label_info.h"
#include "platform/os/folders.h"
#include "standins/host/core/events.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/documents/xmp_packet.h"
#include "standins/host/ui/alerts.h"
#include "standins/tenant/identity_provider.h"
#include "tests/end_to_end/labelled_sample.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using veltr::kVELTRTableVersion;

// Calls the entries of the plugin's exported table as a host would and checks their answers:
// policy questions, copied label metadata, user-defined permissions and signing out. The helpers
// turn out-parameters and arrays into one string, so that a test can compare a whole answer at
// once. A test shapes the tenant, the user or the preferences, calls an entry and looks at the
// result; StartAs gives it a new host where nothing may be left over. Listing permissions leaves
// state behind that a later edit uses, so the order of those calls matters.
class ExportedTable : public test::LabelledSampleTest {
 protected:
  // Each name behind its depth; "failed" when the entry says so.
  static std::string LabelTree() {
    int32_t failed = 0;
    std::string tree;
    for (const auto& label : CallPlugin(Table().GetSensitivityLabelsData, &failed)) {
      tree += (label.hasParent ? " /" : " ") + label.name;
    }
    // Names that come along with a failure stay in the result, so a comparison with plain "failed"
    // also proves that no labels were returned.
    return failed ? "failed" + tree : tree;
  }

  // What the permissions dialog would show.
  static std::string Permissions(Document& document) {
    char* userId = nullptr;
    char* expiry = nullptr;
    QSBool extract = 0;
    QSBool print = 0;
    char** users = nullptr;
    char** levels = nullptr;
    int64_t count = 0;
    // The entry reports failure here and not through a return value; the other results are read
    // only if it stays 0.
    int32_t failed = 0;
    CallPlugin(Table().ListUserIdsUDP, document.View(), &userId, &expiry, &extract, &print, &users,
               &levels, &count, &failed);
    if (failed) return "failed";
    std::string shown = Take(userId) + " until " + Take(expiry);
    shown += std::string(extract ? " extract" : "") + (print ? " print" : "");
    for (int64_t i = 0; i < count; ++i) shown += ", " + Take(users[i]) + "=" + Take(levels[i]);
    // The caller owns the arrays as well as the strings in them. Each string has been taken in the
    // loop above, so the arrays go last.
    std::free(users);
    std::free(levels);
    return shown;
  }

  static bool Edit(Document& document, const User::Permissions& answer, bool confirmed = true,
                   const char* labelId = kCustomLabelId) {
    // Two parallel arrays: the level at an index belongs to the user at the same index. They
    // borrow the strings of `answer`, which has to live until the call returns.
    std::vector<const char*> users;
    std::vector<const char*> levels;
    for (const User::Grant& grant : answer.grants) {
      users.push_back(grant.email.c_str());
      levels.push_back(grant.level.c_str());
    }
    return CallPlugin(Table().EditMIPUDPLabel, document.View(), labelId, answer.expiry.c_str(),
                      answer.extract, answer.print, users.data(), levels.data(),
                      static_cast<int64_t>(users.size()), confirmed);
  }

  // The user's answer stays set after this, so a later label change in the same test gets it too
  // unless it is reset. Reopening makes the permissions come from a saved document and not from
  // the one just labelled.
  Document& ProtectFor(const User::Permissions& answer) {
    User().permissions = answer;
    Document& document = NewDocument();
    EXPECT_TRUE(Apply(document, kCustomLabelId));
    return Reopen(document);
  }
};
RUN_IN_EVERY_MODE(ExportedTable);

// In the order of the policy, each child after its parent: the slash marks Staff and Custom as
// children of Confidential, and Secret is at the top level again.
constexpr char kDefaultTree[] = " Public General Confidential /Staff /Custom Secret";

TEST_P(ExportedTable, IsServedUpToItsVersionAndUnderASecondNameWhenItsOwnIsTaken) {
  // A caller that asks for a newer version than the plugin has gets nothing, while one that asks
  // for an older version gets the same table.
  EXPECT_EQ(Tables::Get().Find("VELTR", kVELTRTableVersion + 1), nullptr);
  EXPECT_EQ(Tables::Get().Find("VELTR", 1), &Table());
  EXPECT_EQ(Tables::Get().Find("$VELTR", kVELTRTableVersion), nullptr);

  static constexpr char kOther[] = "";
  // The name is taken before the plugin offers its own table, which is what makes it turn to the
  // second name. Only the address of kOther matters.
  StartAs(kOwner, [] { Tables::Get().Offer("VELTR", kOther, kVELTRTableVersion); });
  EXPECT_NE(Tables::Get().Find("$VELTR", kVELTRTableVersion), nullptr);
}

TEST_P(ExportedTable, TellsThePolicy) {
  EXPECT_EQ(LabelTree(), kDefaultTree);
  int32_t failed = 0;
  // Index 2 is Confidential, after Public and General. Its two children are named by their ids in
  // the last field.
  EXPECT_EQ(CallPlugin(Table().GetSensitivityLabelsData, &failed).at(2),
            (veltr::LabelInfo{kConfidentialLabelId,
                              "Confidential",
                              "Would do harm in the wrong hands.",
                              0,
                              "#EF6C00",
                              2,
                              {kStaffLabelId, kCustomLabelId}}));
  // Starts at 1 so that the check for false shows that the entry has written its answer.
  QSBool required = 1;
  std::string defaultId;
  EXPECT_EQ(CallPlugin(Table().IsLabellingRequired, &required), 0);
  EXPECT_EQ(CallPlugin(Table().ShowDefaultLabel, &defaultId), 0);
  EXPECT_FALSE(required);
  EXPECT_EQ(defaultId, kGeneralLabelId);
  EXPECT_EQ(CallPlugin(Table().FetchCustomURL), "https://www.example.com/labels");
  EXPECT_EQ(CallPlugin(Table().IsUDPLabel, kCustomLabelId), 1);
  // A child with fixed permissions, a label at the top level and an id that the policy lacks are
  // all answered with 0, without a separate error.
  for (const char* id : {kStaffLabelId, kGeneralLabelId, "unknown"}) {
    EXPECT_EQ(CallPlugin(Table().IsUDPLabel, id), 0) << id;
  }

  Tenant().Edit([](standin::Tenant& tenant) {
    tenant.policy.labelRequired = true;
    tenant.policy.defaultLabelId = "";
    tenant.policy.moreInformationUrl = "https://www.example.com/moved";
  });
  // The change arrives in its own time, so the question is repeated until it succeeds and gives
  // the new answer. The default label can then be checked at once, as it comes with the same
  // policy.
  IdleUntil([&] { return CallPlugin(Table().IsLabellingRequired, &required) == 0 && required; });
  EXPECT_EQ(CallPlugin(Table().ShowDefaultLabel, &defaultId), 0);
  EXPECT_EQ(defaultId, "");
  // The address is kept from the first policy and does not follow the change, unlike the two
  // answers above.
  EXPECT_EQ(CallPlugin(Table().FetchCustomURL), "https://www.example.com/labels");
}

TEST_P(ExportedTable, TheVeryFirstQuestionIsAnsweredFromThePolicy) {
  EXPECT_EQ(CallPlugin(Table().IsUDPLabel, kCustomLabelId), 1);
  // A new host, so that this entry too is the first one called, with no policy loaded by an
  // earlier question.
  StartAs(kOwner);
  EXPECT_EQ(CallPlugin(Table().FetchCustomURL), "https://www.example.com/labels");
}

TEST_P(ExportedTable, KeepsTheOldPolicyWhenTheNewOneCannotBeFetched) {
  // In process whatever the mode of the test, because the wait below relies on the deferred task
  // that this mode queues.
  StartAs(kOwner, test::Mode::kInProcess);
  ASSERT_EQ(LabelTree(), kDefaultTree);
  Tenant().Edit([](standin::Tenant& tenant) { tenant.policy.labels.pop_back(); });
  // The change is noticed outside the main loop, so the test waits in real time for the task to be
  // queued.
  while (MainLoop::Get().DeferredNames().empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_THAT(MainLoop::Get().DeferredNames(), ElementsAre("PerformPolicyChangedProcessing"));
  // Cut off after the change has been noticed and before the task runs, so that it is the fetch of
  // the new policy that fails. Secret, removed from the tenant, must still be listed.
  Tenant().Edit([](standin::Tenant& tenant) { tenant.reachable = false; });
  MainLoop::Get().RunDeferred();
  EXPECT_EQ(LabelTree(), kDefaultTree);
}

TEST_P(ExportedTable, FailsWithoutAUserOrWithoutTheService) {
  const std::function<void()> obstacles[] = {
      [] { User().email = ""; },
      [] { User().cancelsSignIn = true; },
      [] { Tenant().Edit([](standin::Tenant& tenant) { tenant.reachable = false; }); },
  };
  for (const auto& obstacle : obstacles) {
    // Each obstacle is in place before the first question, so no policy from an earlier case can
    // answer.
    StartAs(kOwner, obstacle);
    Document& document = NewDocument();
    QSBool required = 0;
    std::string defaultId;
    EXPECT_EQ(LabelTree(), "failed");
    EXPECT_EQ(CallPlugin(Table().IsLabellingRequired, &required), 1);
    EXPECT_EQ(CallPlugin(Table().ShowDefaultLabel, &defaultId), 1);
    // Joined into one string, which is empty only if all three answers are.
    EXPECT_EQ(CallPlugin(Table().FetchCustomURL) + LabelId(document) + LabelName(document), "");
    EXPECT_EQ(CallPlugin(Table().IsUDPLabel, kCustomLabelId), 0);
    EXPECT_FALSE(Apply(document, kGeneralLabelId));
    EXPECT_FALSE(Remove(document));
  }
}

TEST_P(ExportedTable, LogsAMandatoryPolicyAndItsDefaultLabelOnce) {
  // On Windows all tests share the user's one log, so this one marks its line.
  const std::string mark = home.Path().filename().string();
  StartAs(kOwner, [&] {
    Preferences::Get().Set("MicrosoftAIP/EnableLogging", true);
    Tenant().Edit([&](standin::Tenant& tenant) {
      tenant.policy.labelRequired = true;
      // Index 1 is General, the default label, so its description carries the mark into the logged
      // line.
      tenant.policy.labels.at(1).tooltip = mark;
    });
  });
  const std::filesystem::path folder =
      std::filesystem::path(os::LocalAppDataFolder()) / "Microsoft" / "RMSLocalStorage";
  QSBool required = 0;
  std::string defaultId;
  CallPlugin(Table().IsLabellingRequired, &required);
  CallPlugin(Table().ShowDefaultLabel, &defaultId);
  CallPlugin(Table().ShowDefaultLabel, &defaultId);

  const std::string log = test::Slurp(folder / "veltrLog.txt");
  const std::string details =
      ", name=General, description=" + mark + ", sensitivity=1, hasParent=false.";
  EXPECT_THAT(log, HasSubstr("LogMandatoryLabelingStatus: Mandatory labeling is ON"));
  EXPECT_THAT(log, HasSubstr(details));
  // The first and the last place found are the same, so two questions for the default label left
  // one line.
  EXPECT_EQ(log.find(details), log.rfind(details));
}

TEST_P(ExportedTable, CopiesALabelButDoesNotBelieveItWithoutItsProtection) {
  Document& secret = Open(SaveLabelled(kSecretLabelId));
  Document& general = Open(SaveLabelled(kGeneralLabelId));
  Document& cover = NewDocument();
  // Copying from the document labelled General succeeds, yet leaves the cover without a packet.
  EXPECT_TRUE(CallPlugin(Table().AddLabelMetadataToXMP, &cover, &general));
  EXPECT_EQ(ReadXmpPacket(cover), std::nullopt);
  EXPECT_TRUE(CallPlugin(Table().AddLabelMetadataToXMP, &cover, &secret));
  EXPECT_EQ(ReadXmpPacket(cover), ReadXmpPacket(secret));
  // The cover now has the packet of the secret document but not its protection, so no label is
  // reported for it.
  EXPECT_EQ(LabelId(cover) + LabelName(cover), "");

  WriteXmpPacket(cover, "<damaged");
  // A packet that cannot be parsed makes the copy fail.
  EXPECT_FALSE(CallPlugin(Table().AddLabelMetadataToXMP, &cover, &secret));
  int32_t count = 0;
  EXPECT_EQ(CallPlugin(Table().GetDocLabelNames, nullptr, &count), nullptr);
}

TEST_P(ExportedTable, ListsAndEditsUserDefinedPermissions) {
  Document& document = ProtectFor({.grants = {{kReader, "FullControl"}, {kOutsider, "Read"}},
                                   .expiry = "12/31/2099",
                                   .print = true});
  const std::string before = Permissions(document);
  // The owner comes first as the current user and is not in the list. The list does not keep the
  // order of the grants, and the levels come back in capitals: "FullControl" as "FULL CONTROL".
  EXPECT_EQ(before,
            "owner@example.com until 12/31/2099 print, outsider@example.org=READ, "
            "reader@example.com=FULL CONTROL");
  EXPECT_EQ(Permissions(NewDocument()), "failed");
  const DocumentImage image = SaveImage(document);

  // An edit that is not confirmed counts as a cancel: it returns true and changes nothing. The
  // three after it fail for an expiry that is no date, an unknown label and an empty list.
  EXPECT_TRUE(Edit(document, {{{kOutsider, "Change"}}}, /*confirmed=*/false));
  EXPECT_FALSE(Edit(document, {{{kOutsider, "Change"}}, "soon"}));
  EXPECT_FALSE(Edit(document, {{{kOutsider, "Change"}}}, true, "unknown"));
  EXPECT_FALSE(Edit(document, {}));
  // Besides checking that nothing has changed, this listing is the one that "Custom" draws on
  // below.
  EXPECT_EQ(Permissions(document), before);

  // "Custom" keeps what the listing has just shown.
  EXPECT_TRUE(Edit(document, {{{kOutsider, "Custom"}}}));
  EXPECT_EQ(LabelName(document), "Confidential\\Custom");
  const DocumentImage edited = SaveImage(document);
  // The outsider keeps READ. The reader was not in the answer and is gone, and the old expiry has
  // gone as well.
  EXPECT_EQ(Permissions(Open(edited)),
            "owner@example.com until (null) print, outsider@example.org=READ");

  StartAs(kReader);
  // Seen by the reader, the list still has three entries: an empty pair stands where the owner saw
  // the reader, and the owner is listed last.
  EXPECT_EQ(Permissions(Open(image)),
            "reader@example.com until 12/31/2099 print, outsider@example.org=READ, =, "
            "owner@example.com=FULL CONTROL");
  EXPECT_EQ(TryOpen(edited), nullptr);
}

TEST_P(ExportedTable, RefusesAPermissionsAnswerThatCannotBeRead) {
  Document& document = ProtectFor({{{kOutsider, "Read"}}});
  const std::string before = Permissions(document);
  const char* const users[] = {kOutsider, kReader};
  const char* const levels[] = {"Change", "Read"};
  // Raw pointers and a free count, because Edit takes both arrays and the count from vectors and
  // so cannot produce a mismatch.
  struct Answer {
    const char* const* users;
    const char* const* levels;
    int64_t count;
    QSBool confirmed;
  };
  // Not even one that is not confirmed is taken for a cancel.
  const Answer unreadable[] = {
      {nullptr, levels, 2, true}, {users, nullptr, 1, true},  {nullptr, nullptr, 1, false},
      {users, levels, -1, true},  {users, levels, -1, false}, {nullptr, nullptr, -1, false},
  };
  const auto edit = [&](const Answer& answer) {
    return CallPlugin(Table().EditMIPUDPLabel, document.View(), kCustomLabelId, "", QSBool{0},
                      QSBool{1}, answer.users, answer.levels, answer.count, answer.confirmed);
  };
  for (size_t i = 0; i < std::size(unreadable); ++i) {
    EXPECT_FALSE(edit(unreadable[i])) << "answer " << i;
  }
  EXPECT_EQ(Permissions(document), before);
  // With a count of 0 the missing arrays are in order, and the unconfirmed answer is a plain
  // cancel.
  EXPECT_TRUE(edit({nullptr, nullptr, 0, false}));
}

TEST_P(ExportedTable, OneDocumentsPermissionsNeverProtectTheNext) {
  Document& first = ProtectFor({{{kOutsider, "Read"}}});
  // The user has no answer any more, so a label change could succeed only with permissions left
  // over from the first document.
  User().permissions.reset();
  EXPECT_FALSE(Apply(NewDocument(), kCustomLabelId));
  // Listing brings the first document's permissions back into the plugin, and the next document
  // must not get them either.
  Permissions(first);
  EXPECT_FALSE(Apply(NewDocument(), kCustomLabelId));

  // Nor do they outlive a listing that is closed, or a change that an error ends.
  const std::function<void()> endings[] = {
      [] { CallPlugin(Table().ClearUDPUserList); },
      [&] {
        // Makes the removal break off with an error in a host call, after the listing has been
        // made.
        Gate::Get().FailCall("views.GetDocument");
        EXPECT_FALSE(Remove(first));
      },
  };
  for (const auto& ending : endings) {
    Document& document = ProtectFor({{{kOutsider, "Read"}}});
    Permissions(document);
    ending();
    // "Custom" has no listing left to draw on here, so the outsider must not come back with READ.
    // The reader's plain grant gives the edit a valid entry, as one with nothing to grant is
    // refused.
    EXPECT_TRUE(Edit(document, {{{kOutsider, "Custom"}, {kReader, "Read"}}}));
    EXPECT_THAT(Permissions(document), Not(HasSubstr("outsider@example.org=READ")));
  }
}

TEST_P(ExportedTable, AnInjectedAccountTakesThePlaceOfEverySignIn) {
  const IdentityProvider provider(Tenant());
  // One token for each of the two services, since a token is issued for a single resource. The
  // protection token is passed twice.
  const std::string policy = provider.IssueAccessToken(kReader, kPolicyResource);
  const std::string protection = provider.IssueAccessToken(kReader, kProtectionResource);
  CallPlugin(Table().SetUserAccount, kReader, policy.c_str(), protection.c_str(),
             protection.c_str());
  const DocumentImage image = SaveLabelled(kStaffLabelId);
  EXPECT_THAT(User().asked, IsEmpty());

  StartAs(kReader);
  EXPECT_TRUE(Open(image).security.Allows(kOperationSecure));
}

TEST_P(ExportedTable, SigningOutForgetsTheUserOnlyAfterAYes) {
  // Counts the stored engine ids by a part of their preference names, so it does not depend on the
  // full names.
  const auto engineIds = [] {
    const auto all = Preferences::Get().All();
    return std::count_if(all.begin(), all.end(), [](const auto& preference) {
      return preference.first.find("EngineId") != std::string::npos;
    });
  };
  User().savesCredentials = true;
  const DocumentImage image = SaveLabelled(kStaffLabelId);
  // Forgets the folders cleaned so far, so that the check below sees the work of ClearCredentials
  // alone.
  User().cleanedFolders.clear();
  Alerts::Get().Script({kAlertNo});
  EXPECT_FALSE(CallPlugin(Table().ClearCredentials));
  EXPECT_THAT(Events::Get().recorded, Contains("VELTR/RMSClearCredentials=Yes"));
  // The folders are emptied even after a No; the engine ids are what the answer decides over.
  EXPECT_THAT(User().cleanedFolders, Not(IsEmpty()));
  EXPECT_EQ(engineIds(), 2);

  // A new host finds the saved user and opens the file without a question, which shows that the No
  // kept the sign-in.
  StartAs(kOwner, [] { Preferences::Get().Set("MicrosoftAIP/SaveCredentials", true); });
  Open(image);
  EXPECT_THAT(User().asked, IsEmpty());
  Alerts::Get().Script({kAlertYes});
  EXPECT_TRUE(CallPlugin(Table().ClearCredentials));
  EXPECT_EQ(engineIds(), 0);
  EXPECT_EQ(Preferences::Get().Find("MicrosoftAIP/SaveCredentials"), std::nullopt);

  // Set again because signing out removed it. With the preference back, a question for the address
  // can come only from the user having been forgotten.
  StartAs(kOwner, [] { Preferences::Get().Set("MicrosoftAIP/SaveCredentials", true); });
  Open(image);
  EXPECT_EQ(User().TimesAsked(Question::kEmail), 1u);
}

TEST_P(ExportedTable, SigningOutEmptiesTheStorageFoldersAlsoWhenItFails) {
  // The question cannot be made, or cannot be asked, or the yes cannot be carried out.
  for (const char* failing : {"texts.New", "alerts.AskYesNo", "preferences.Remove"}) {
    SCOPED_TRACE(failing);
    User().cleanedFolders.clear();
    Alerts::Get().Script({kAlertYes});
    Gate::Get().FailCall(failing);
    EXPECT_FALSE(CallPlugin(Table().ClearCredentials));
    // Shows that the named call was really made, as ClearCredentials could also return false for
    // another reason.
    EXPECT_TRUE(Gate::Get().HasFailed());
    Gate::Get().StopFailing();
    EXPECT_THAT(User().cleanedFolders, Not(IsEmpty()));
  }
}

}  // namespace
}  // namespace standin

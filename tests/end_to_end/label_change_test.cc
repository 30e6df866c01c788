// Applying, changing and removing labels.
#include "standins/host/documents/xmp_packet.h"
#include "tests/end_to_end/labelled_sample.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One row of expectations. The effects are compared character for character with the text that
// ExpectLabel builds, so a lone footer is "footer " with its trailing space; readerMay is what the
// reader may do once the document has been saved and opened again.
struct Label {
  const char* id;  // Empty for none.
  const char* name;
  const char* effects;
  const char* readerMay;
};

// By rising sensitivity.
constexpr Label kLabels[] = {
    {"", "", "", "view print"},
    {kPublicLabelId, "Public", "", "view print"},
    {kGeneralLabelId, "General", "footer ", "view print"},
    {kStaffLabelId, "Confidential\\Staff", "header watermark protected", "view print"},
    {kCustomLabelId, "Confidential\\Custom", "protected", "view"},
    {kSecretLabelId, "Secret", "protected", "view"},
};
// References into kLabels, not copies, because the tests compare addresses: &to == &kCustom asks
// for identity, and &to < &from asks which row comes first. A copy would never match its row.
constexpr const Label& kNone = kLabels[0];
constexpr const Label& kPublic = kLabels[1];
constexpr const Label& kStaff = kLabels[3];
constexpr const Label& kCustom = kLabels[4];
constexpr const Label& kSecret = kLabels[5];

constexpr char kEmptyPacket[] =
    R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/>)";

class LabelChange : public test::LabelledSampleTest {
 protected:
  // An empty id stands for the row without a label, so moving to it is a removal. The other rows
  // go through Update, also when the document has no label yet.
  static bool ChangeTo(Document& document, const Label& label) {
    return *label.id ? Update(document, label.id) : Remove(document);
  }

  static void ExpectLabel(Document& document, const Label& label) {
    // Appended in the fixed order header, footer, watermark, protected, with a space after each
    // marking. Staff thus gives "header watermark protected", and a marking left over from an
    // earlier label changes the text and fails the comparison.
    std::string effects;
    if (HasMarking(document, MarkingKind::kHeader)) effects += "header ";
    if (HasMarking(document, MarkingKind::kFooter)) effects += "footer ";
    if (HasMarking(document, MarkingKind::kWatermark)) effects += "watermark ";
    if (document.security.Next().IsSet()) effects += "protected";
    EXPECT_EQ(effects, label.effects);
    EXPECT_EQ(LabelId(document), label.id);
    EXPECT_EQ(LabelName(document), label.name);
    // No trace of an earlier label.
    const std::string packet = ReadXmpPacket(document).value_or("");
    // Compares rows by address: the packet must contain a row's id exactly when that row is the
    // expected label. For a label that is no row of the table, such as twin below, this demands
    // that none of the table's ids is there.
    for (const Label& other : kLabels) {
      if (*other.id) {
        EXPECT_EQ(packet.find(other.id) != packet.npos, &other == &label) << packet;
      }
    }
  }
};
RUN_IN_EVERY_MODE(LabelChange);

TEST_P(LabelChange, EveryTransitionOfASavedDocumentEndsInTheNewLabelAlone) {
  // Six rows by six make 36 saved results, kept until the owner's part is done, so that one start
  // as the reader can check them all. The label pointers stay valid because kLabels is static.
  std::vector<std::pair<DocumentImage, const Label*>> results;
  for (const Label& from : kLabels) {
    const DocumentImage image = *from.id ? SaveLabelled(from.id) : SaveImage(NewDocument());
    for (const Label& to : kLabels) {
      SCOPED_TRACE(std::string(from.name) + " to " + to.name);
      Document& document = Open(image);
      AnswerEverything();
      // SaveLabelled and the earlier passes asked questions as well; without clearing, they would
      // count here.
      User().asked.clear();
      ASSERT_TRUE(ChangeTo(document, to));
      // A justification is wanted just for a move up the table, that is, to a lower sensitivity:
      // Secret to Custom asks once, General to Staff and Staff to Staff not at all.
      EXPECT_EQ(User().TimesAsked(Question::kJustification), &to < &from ? 1u : 0u);
      EXPECT_EQ(User().TimesAsked(Question::kPermissions), &to == &kCustom ? 1u : 0u);
      ExpectLabel(document, to);
      results.emplace_back(SaveImage(document), &to);
    }
  }

  StartAs(kReader);
  for (const auto& [image, label] : results) {
    SCOPED_TRACE(label->name);
    Document& document = Open(image);
    ExpectLabel(document, *label);
    EXPECT_EQ(document.security.Allows(kOperationPrint) ? "view print" : "view",
              std::string(label->readerMay));
  }
}

TEST_P(LabelChange, ChangesThatAreNotSavedYetBuildOnEachOther) {
  const DocumentImage images[] = {SaveImage(NewDocument()), SaveLabelled(kStaffLabelId)};
  for (const DocumentImage& image : images) {
    for (const Label& first : kLabels) {
      for (const Label& second : kLabels) {
        SCOPED_TRACE(std::string(first.name) + ", then " + second.name);
        Document& document = Open(image);
        ASSERT_TRUE(ChangeTo(document, first) && ChangeTo(document, second));
        ExpectLabel(document, second);
      }
    }
  }
}

TEST_P(LabelChange, ApplyingOverALabelIsAnUpdate) {
  Document& document = Open(SaveLabelled(kStaffLabelId));
  // An empty justification counts as no answer, which shows that Apply asks the same question as
  // Update when a label is already there.
  User().justification = "";
  EXPECT_FALSE(Apply(document, kPublicLabelId));
  ExpectLabel(document, kStaff);
  AnswerEverything();
  EXPECT_TRUE(Apply(document, kPublicLabelId));
  ExpectLabel(document, kPublic);
}

TEST_P(LabelChange, AQuestionThatIsNotAnsweredEndsTheChange) {
  Document& document = Open(SaveLabelled(kSecretLabelId));
  User().permissions.reset();
  User().asked.clear();
  EXPECT_FALSE(Update(document, kCustomLabelId));
  EXPECT_THAT(User().asked, ElementsAre(Question::kJustification, Question::kPermissions));

  User().permissions.emplace();  // Confirmed, but for nobody.
  EXPECT_FALSE(Update(document, kCustomLabelId));

  User().justification = "";
  User().asked.clear();
  EXPECT_FALSE(Update(document, kCustomLabelId));
  EXPECT_FALSE(Remove(document));
  // One question from Update and one from Remove. Without a justification the change ends there,
  // so Update does not get as far as the permissions.
  EXPECT_THAT(User().asked, ElementsAre(Question::kJustification, Question::kJustification));
  ExpectLabel(document, kSecret);
}

TEST_P(LabelChange, AReaderCanNeitherRemoveNorReplaceProtection) {
  for (const Label* from : {&kStaff, &kCustom}) {
    StartAs(kOwner);
    const DocumentImage image = SaveLabelled(from->id);
    StartAs(kReader);
    AnswerEverything();
    Document& document = Open(image);
    const std::vector<std::string> content = AllContent(document.Objects());
    for (const Label& to : kLabels) {
      if (&to == &kStaff && from == &kStaff) continue;  // There is nothing to do.
      EXPECT_FALSE(ChangeTo(document, to)) << to.name;
      EXPECT_EQ(AllContent(document.Objects()), content) << to.name;
      // Equal data means that the next save would still carry the protection the document was
      // opened with.
      EXPECT_EQ(document.security.Next().data, document.security.Current().data) << to.name;
    }
  }
}

TEST_P(LabelChange, ARemovalTakesOffUserRightsOfWhichNoMetadataTells) {
  Document& labelled = Open(SaveLabelled(kCustomLabelId));
  // With the packet emptied after labelling, the saved file is protected by user rights while
  // nothing names its label; Remove must then go by the protection itself.
  WriteXmpPacket(labelled, kEmptyPacket);
  const DocumentImage image = SaveImage(labelled);

  for (const bool isOwner : {true, false}) {
    StartAs(isOwner ? kOwner : kReader);
    Document& document = Open(image);
    ASSERT_EQ(LabelId(document), "");
    EXPECT_EQ(Remove(document), isOwner);
    EXPECT_EQ(document.security.Next().IsSet(), !isOwner);
  }
}

TEST_P(LabelChange, AProtectedDocumentKeepsItsLabelWhenThePacketLosesIt) {
  const DocumentImage image = SaveLabelled(kStaffLabelId);
  for (const Label* to : {&kNone, &kPublic}) {
    SCOPED_TRACE(to->name);
    Document& document = Open(image);
    WriteXmpPacket(document, kEmptyPacket);
    // The packet no longer names Staff, yet the template protection still leads back to it, unlike
    // the user rights in the test above.
    EXPECT_EQ(LabelId(document), kStaffLabelId);
    EXPECT_EQ(LabelName(document), kStaff.name);
    // Lowering it wants a reason all the same.
    User().justification = "";
    EXPECT_FALSE(ChangeTo(document, *to));
    AnswerEverything();
    User().asked.clear();
    ASSERT_TRUE(ChangeTo(document, *to));
    EXPECT_THAT(User().asked, ElementsAre(Question::kJustification));
    ExpectLabel(document, *to);
  }
}

// The security data tells the label wherever the host keeps some: also where it keeps only the data
// that the document was opened with, as when it is to be saved without protection, and where it
// keeps only the data that a label has just made.
TEST_P(LabelChange, ALabelIsNamedByTheSecurityDataThatTheDocumentHas) {
  Document& opened = Open(SaveLabelled(kStaffLabelId));
  opened.security.SetNextHandler("");
  Document& protectedAnew = NewDocument();
  ASSERT_TRUE(Apply(protectedAnew, kStaffLabelId));
  for (Document* document : {&opened, &protectedAnew}) {
    EXPECT_EQ(LabelName(*document), kStaff.name) << (document == &opened ? "opened" : "anew");
  }
}

TEST_P(LabelChange, ALabelThatCannotBeAppliedChangesNothing) {
  Document& labelled = Open(SaveLabelled(kStaffLabelId));
  Document& bare = NewDocument();
  for (const char* id : {"unknown", "", kConfidentialLabelId, static_cast<const char*>(nullptr)}) {
    EXPECT_FALSE(Update(labelled, id));
    EXPECT_FALSE(Apply(bare, id));
  }
  // A plain no in every mode, and not an SDK error.
  EXPECT_FALSE(CallPlugin(Table().UpdateLabel, labelled.View(), "unknown"));
  // CallPlugin is used directly because Change turns a mipns::Error into false and so could not
  // tell the two apart; it also takes a reference, which cannot stand for the missing document.
  EXPECT_FALSE(CallPlugin(Table().ApplyLabel, nullptr, kPublicLabelId));
  ExpectLabel(labelled, kStaff);
  ExpectLabel(bare, kNone);
}

TEST_P(LabelChange, AnUnreadablePacketIsNoLabelToAQueryAndAnErrorToAChange) {
  Document& cached = Open(SaveLabelled(kStaffLabelId));
  WriteXmpPacket(cached, "<damaged");
  Document& opened = Reopen(cached);
  Document& bare = NewDocument();
  WriteXmpPacket(bare, "<damaged");

  for (Document* document : {&opened, &bare}) {
    EXPECT_EQ(LabelId(*document) + LabelName(*document), "");
  }
  for (Document* document : {&cached, &opened, &bare}) {
    const std::vector<std::string> content = AllContent(document->Objects());
    EXPECT_FALSE(Apply(*document, kSecretLabelId));
    EXPECT_FALSE(Update(*document, kGeneralLabelId));
    EXPECT_FALSE(Remove(*document));
    EXPECT_EQ(AllContent(document->Objects()), content);
    EXPECT_EQ(document->security.Next().data, document->security.Current().data);
  }
}

TEST_P(LabelChange, AHostErrorAtAnyCallIsAFailureThatLeavesProtectionOn) {
  const DocumentImage image = SaveLabelled(kStaffLabelId);
  for (const Label* to : {&kNone, &kCustom}) {
    bool reached = true;
    // Fails the first host call, then the second and so on, each on a freshly opened document. The
    // loop ends after the first pass in which the change finishes before its nth call, so reached
    // must start as true.
    for (uint64_t nth = 1; reached; ++nth) {
      SCOPED_TRACE(std::string(to->name) + ", call " + std::to_string(nth));
      const UniqueDocument document = OpenImage(image);
      Gate::Get().FailCall(nth);
      const bool changed = ChangeTo(*document, *to);
      reached = Gate::Get().HasFailed();
      // Switched off before the checks, which make host calls of their own: on the last pass the
      // armed failure has not struck yet and would hit them.
      Gate::Get().StopFailing();
      if (changed) {
        ExpectLabel(*document, *to);
      } else {
        ASSERT_TRUE(reached);
        EXPECT_TRUE(document->security.Next().IsSet());
      }
    }
  }
}

TEST_P(LabelChange, AChangedPolicyTakesEffectWithoutARestart) {
  Document& document = Open(SaveLabelled(kStaffLabelId));
  // The new label shares the template, so the document keeps its security data.
  const Label twin = {"7714", "Служебно 機密", "footer protected", ""};
  // Refused while the policy lacks the id, so the later success can come only from the edited
  // policy.
  EXPECT_FALSE(Update(document, twin.id));
  Tenant().Edit([&](standin::Tenant& tenant) {
    LabelDefinition& label = tenant.policy.labels.emplace_back();
    label.id = twin.id;
    label.name = twin.name;
    label.sensitivity = 9;
    label.footer = {mipns::kAlignLeft, twin.name, "Helvetica", 9, "#000000"};
    label.templateId = kStaffTemplateId;
  });
  // The condition is itself the change: Update is tried again after each idle period, and the
  // first true leaves the document relabelled.
  IdleUntil([&] { return Update(document, twin.id); });

  EXPECT_EQ(document.security.Next().data, document.security.Current().data);
  EXPECT_EQ(document.markings.at(MarkingKind::kFooter).text, twin.name);
  EXPECT_THAT(*ReadXmpPacket(document), HasSubstr(twin.name));
  ExpectLabel(document, twin);
  ExpectLabel(Reopen(document), twin);
}

}  // namespace
}  // namespace standin

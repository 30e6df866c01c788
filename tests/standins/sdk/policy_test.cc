/*
 * Holds the conversation between an application and the policy engine, with a plain Document in
 * place of a real file. State describes that document to ComputeActions, CarryOut applies each
 * action that comes back, and Relabel repeats the two until no action is left. The tests then
 * compare whole documents, so a leftover entry, marking or protection shows up as a difference. An
 * engine keeps the policy it was loaded with, which is why a test that edits the policy needs a
 * new one.
 */
#include <gmock/gmock.h>

#include <future>
#include <map>
#include <thread>

#include "standins/tenant/default_tenant.h"
#include "tests/standins/sdk/error_of.h"
#include "tests/support/sdk_client.h"
#include "tests/support/temp_tenant.h"

namespace test {
namespace {

using namespace mipns;
using namespace standin;
using testing::ElementsAre;

constexpr char kNoLabel[] = "";
constexpr char kAdhoc[] = "ad hoc";

// What a label has left on a document.
struct Document {
  std::map<std::string, std::string> metadata;
  std::map<uint32_t, std::string> markings;  // the text, by the action that added it
  std::string protection;                    // a template's id, or kAdhoc

  bool operator==(const Document&) const = default;
};

// Like the plug-in's, it knows of ad-hoc protection only once it has applied some itself.
struct State final : ExecutionState {
  std::shared_ptr<const Label> GetNewLabel() const override { return label; }
  std::string GetContentIdentifier() const override { return "a.pdf"; }
  DataState GetDataState() const override { return DataState::kInUse; }
  std::pair<bool, std::string> IsDowngradeJustified() const override { return {justified, "why"}; }
  AssignmentMethod GetNewLabelAssignmentMethod() const override { return {}; }
  Properties GetNewLabelExtendedProperties() const override { return {}; }
  std::string GetContentFormat() const override { return "file"; }
  uint32_t GetSupportedActions() const override { return supported; }

  std::vector<MetadataEntry> GetContentMetadata(const std::vector<std::string>&,
                                                const std::vector<std::string>&) const override {
    std::vector<MetadataEntry> entries;
    for (const auto& [key, value] : document.metadata) entries.push_back({key, value});
    return entries;
  }

  // Rights come first once this State has carried out kActionProtectAdhoc. A document protected
  // that way under an earlier State still says kAdhoc, but it yields null here, as an unprotected
  // one does.
  std::shared_ptr<ProtectionDescriptor> GetProtectionDescriptor() const override {
    if (rightsGiven) return Describe({UserRights{{kReader}, {"VIEW"}}});
    const bool byTemplate = !document.protection.empty() && document.protection != kAdhoc;
    return byTemplate ? Describe(document.protection) : nullptr;
  }

  // Applies one action to the document. Markings are filed under the action that adds them, so a
  // removal erases the entry of its counterpart, adding again overwrites the text, and removing
  // what is absent does nothing.
  void CarryOut(const Action& action) {
    switch (action.type) {
      case kActionJustify: justified = true; break;
      case kActionAddFooter:
      case kActionAddHeader:
      case kActionAddWatermark:
        document.markings[action.type] = std::get<Marking>(action.detail).text;
        break;
      case kActionRemoveFooter: document.markings.erase(kActionAddFooter); break;
      case kActionRemoveHeader: document.markings.erase(kActionAddHeader); break;
      case kActionRemoveWatermark: document.markings.erase(kActionAddWatermark); break;
      case kActionRemoveProtection: document.protection.clear(); break;
      case kActionProtectByTemplate:
        document.protection = std::get<TemplateProtection>(action.detail).templateId;
        break;
      case kActionProtectAdhoc:
        document.protection = kAdhoc;
        rightsGiven = true;
        break;
      // This case has to stay last: it declares a reference without braces of its own, and a later
      // case label would jump past that declaration, which does not compile.
      case kActionMetadata:
        const auto& change = std::get<MetadataChange>(action.detail);
        // Names go before entries come, so that a name in both lists ends up with its new value
        // instead of vanishing.
        for (const std::string& name : change.namesToRemove) document.metadata.erase(name);
        for (const auto& entry : change.entriesToAdd) document.metadata[entry.key] = entry.value;
    }
  }

  Document document;
  std::shared_ptr<const Label> label;
  // Starts false in each State, so every relabelling that goes down has to be justified anew.
  bool justified = false;
  bool rightsGiven = false;
  // All bits are set, so every action counts as supported unless a test clears one.
  uint32_t supported = ~0U;
};

class Policy : public testing::Test {
 protected:
  // Runs the conversation to its end, and answers the actions of each pass as a set of bits.
  std::vector<uint32_t> Relabel(Document& document, const std::string& labelId) const {
    State state;
    state.document = document;
    // An id that no label has gives null, which asks for the present label to be taken off.
    state.label = engine_->GetLabelById(labelId);
    const auto handler = engine_->CreatePolicyHandler(true, true);
    std::vector<uint32_t> passes;
    // The limit ends a conversation that never settles; it then shows up as five passes instead of
    // a hang.
    while (passes.size() < 5) {
      const std::vector<Action> actions = handler->ComputeActions(state);
      if (actions.empty()) break;
      passes.push_back(0);
      for (const Action& action : actions) {
        // The types are separate bits, so a pass that adds a footer and changes metadata is
        // recorded as kActionAddFooter | kActionMetadata, whatever the order of its actions.
        passes.back() |= action.type;
        state.CarryOut(action);
      }
    }
    // The caller's document changes only here, so it stays as it was if ComputeActions throws.
    document = state.document;
    return passes;
  }

  Document Labelled(const std::string& labelId) const {
    Document document;
    Relabel(document, labelId);
    return document;
  }

  std::string LabelOf(const Document& document) const {
    State state;
    state.document = document;
    const auto found = engine_->CreatePolicyHandler(true, true)->GetContentLabel(state);
    return found ? found->label->id : kNoLabel;
  }

  // Edits the stored policy and loads a new engine to see it; labels fetched earlier still belong
  // to the old one. The plain function pointer accepts only lambdas without captures.
  void ChangePolicy(void (*change)(LabelPolicy&)) {
    tenant_->Edit([&](Tenant& tenant) { change(tenant.policy); });
    engine_ = client_.AddPolicyEngine();
  }

  // Members are initialised in this order, and the client and engine look for the tenant, so it
  // has to come first.
  TempTenant tenant_;
  SdkClient client_{kOwner};
  std::shared_ptr<PolicyEngine> engine_ = client_.AddPolicyEngine();
};

TEST_F(Policy, ListsTheTenantsLabels) {
  const auto labels = engine_->ListLabels({"file"});
  std::string names;
  for (const auto& label : labels) names += label->name + ";";
  ASSERT_EQ(names, "Public;General;Confidential;Secret;");
  // The pointers themselves are compared, so the list and GetLabelById must hand out the same
  // label objects.
  EXPECT_THAT(labels[2]->children, ElementsAre(engine_->GetLabelById(kStaffLabelId),
                                               engine_->GetLabelById(kCustomLabelId)));
  EXPECT_EQ(labels[2]->children[0]->parent.lock(), labels[2]);
  EXPECT_EQ(engine_->GetLabelById("unknown"), nullptr);
  EXPECT_EQ(engine_->GetDefaultLabel("file"), labels[1]);
  EXPECT_FALSE(engine_->IsLabellingRequired("file"));

  ChangePolicy([](LabelPolicy& policy) {
    policy.defaultLabelId.clear();
    policy.labelRequired = true;
  });
  EXPECT_EQ(engine_->GetDefaultLabel("file"), nullptr);
  EXPECT_TRUE(engine_->IsLabellingRequired("file"));
}

TEST_F(Policy, FromAnyLabelToAnyOtherOnlyTheNewOneLeavesATrace) {
  // The rows go from least to most sensitive, and the checks below rely on that order. Each row
  // gives the markings and protection that its label should leave behind.
  const struct {
    const char* id;
    std::map<uint32_t, std::string> markings;
    const char* protection;
  } rising[] = {
      {kNoLabel, {}, ""},
      {kPublicLabelId, {}, ""},
      {kGeneralLabelId, {{kActionAddFooter, "General"}}, ""},
      {kStaffLabelId,
       {{kActionAddHeader, "Confidential"}, {kActionAddWatermark, "Confidential"}},
       kStaffTemplateId},
      {kCustomLabelId, {}, kAdhoc},
      {kSecretLabelId, {}, kSecretTemplateId},
  };
  for (const auto& from : rising) {
    for (const auto& to : rising) {
      SCOPED_TRACE(testing::Message() << from.id << " to " << to.id);
      Document document = Labelled(from.id);
      const std::vector<uint32_t> passes = Relabel(document, to.id);

      // Both references point into the same array, so comparing addresses compares sensitivity.
      // Going from kSecretLabelId to kGeneralLabelId is a step down: one pass asks only for the
      // justification and a second does the work.
      if (&to < &from) {
        EXPECT_THAT(passes, ElementsAre(kActionJustify, testing::_));
      } else if (&to > &from) {
        EXPECT_EQ(passes.size(), 1);
      } else if (to.protection == std::string(kAdhoc)) {
        // Each Relabel starts a new State, which no longer knows the rights given before, so even
        // the same label has ad-hoc protection applied again.
        EXPECT_THAT(passes, ElementsAre(kActionProtectAdhoc));
      } else {
        EXPECT_THAT(passes, ElementsAre());
      }
      // The expected metadata comes from labelling an empty document directly, so it must not
      // depend on the label that was there before.
      EXPECT_EQ(document, (Document{Labelled(to.id).metadata, to.markings, to.protection}));
      EXPECT_EQ(LabelOf(document), to.id);
    }
  }
}

TEST_F(Policy, ProtectionFollowsTheLabelWhateverTheMetadataClaims) {
  // No metadata names a label here, yet the protection has to go.
  Document unlabelled{.protection = kStaffTemplateId};
  EXPECT_THAT(Relabel(unlabelled, kNoLabel), ElementsAre(kActionRemoveProtection));

  // Here the metadata still names the label while the protection is gone, and only the protection
  // is put back.
  Document stripped = Labelled(kSecretLabelId);
  stripped.protection.clear();
  EXPECT_THAT(Relabel(stripped, kSecretLabelId), ElementsAre(kActionProtectByTemplate));
}

TEST_F(Policy, OfTwoLabelsTheMoreSensitiveCountsAndBothGo) {
  Document document = Labelled(kStaffLabelId);
  Document general = Labelled(kGeneralLabelId);
  // The merge moves over only keys that the document lacks, so the staff label's own entries stay.
  // The markings then hold its header and watermark together with the general label's footer.
  document.metadata.merge(general.metadata);
  document.markings.merge(general.markings);
  document.metadata["Other"] = "kept";
  EXPECT_EQ(LabelOf(document), kStaffLabelId);

  Relabel(document, kNoLabel);
  EXPECT_EQ(document, (Document{.metadata = {{"Other", "kept"}}}));
}

TEST_F(Policy, ALabelThatThePolicyHasDroppedStillComesOffWhole) {
  // Both are labelled before the policy changes, since afterwards their ids would find no label.
  Document documents[] = {Labelled(kStaffLabelId), Labelled(kCustomLabelId)};
  ChangePolicy([](LabelPolicy& policy) { policy.labels[2].children.clear(); });
  for (Document& document : documents) {
    EXPECT_EQ(LabelOf(document), kNoLabel);
    Relabel(document, kNoLabel);
    EXPECT_EQ(document, Document());
  }
}

TEST_F(Policy, AMarkingThatIsReplacedIsNotAlsoRemoved) {
  ChangePolicy([](LabelPolicy& policy) {
    // Both labels now have the same footer, so writing the new one replaces the old and no
    // kActionRemoveFooter may appear. Without justification the step down takes a single pass.
    policy.labels[0].footer = policy.labels[1].footer;
    policy.justificationRequired = false;
  });
  Document document = Labelled(kGeneralLabelId);
  EXPECT_THAT(Relabel(document, kPublicLabelId), ElementsAre(kActionAddFooter | kActionMetadata));
}

TEST_F(Policy, RefusesWhatCannotBeApplied) {
  EXPECT_EQ(ErrorOf([&] { Labelled(kConfidentialLabelId); }), ErrorType::kBadInput);

  State state;
  state.label = engine_->GetLabelById(kSecretLabelId);
  // Clears one bit, so the only unsupported action is the one that the secret label's template
  // needs.
  state.supported = ~kActionProtectByTemplate;
  EXPECT_EQ(ErrorOf([&] { engine_->CreatePolicyHandler(false, true)->ComputeActions(state); }),
            ErrorType::kBadInput);
}

TEST_F(Policy, AChangeIsReportedOnAnotherThreadAndSeenByTheNextEngine) {
  std::promise<std::string> reported;
  SdkClient client(kReader);
  // The id of the test's thread is stored when the lambda is made, because inside the callback
  // get_id answers for the reporting thread.
  client.GetCallbacks()->policyChanged = [&, main = std::this_thread::get_id()](const auto& id) {
    EXPECT_NE(std::this_thread::get_id(), main);
    reported.set_value(id);
  };
  const auto engine = client.AddPolicyEngine();
  tenant_->Edit([](Tenant& tenant) { tenant.policy.labels[0].name = "Öffentlich"; });

  // Waits for the report, so the checks below run after the change has been noticed.
  const std::string id = reported.get_future().get();
  EXPECT_EQ(id, engine->GetSettings().engineId);
  // The old engine still shows the old name, while a new one with the same id reads the new name.
  EXPECT_EQ(engine->GetLabelById(kPublicLabelId)->name, "Public");
  EXPECT_EQ(client.AddPolicyEngine(id)->GetLabelById(kPublicLabelId)->name, "Öffentlich");
}

}  // namespace
}  // namespace test

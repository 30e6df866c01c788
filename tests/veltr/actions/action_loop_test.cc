// What the loop does with lists and engines that the stand-in services never produce.
#include "actions/action_loop.h"

#include <gmock/gmock.h>

#include "dispatch/services_dispatch.h"
#include "entry/security_handler.h"
#include "metadata/label_metadata.h"
#include "metadata/xmp_setup.h"
#include "security/document_security.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/storage.h"
#include "standins/host/documents/xmp_packet.h"
#include "standins/tenant/default_tenant.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using standin::Marking;
using standin::MarkingKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

template <typename... Records>
std::string List(const Records&... records) {
  ActionListWriter list;
  (list.Add(records), ...);
  return list.ToJson();
}

const HeaderActionData kHeader(mipns::kActionAddHeader, 1, "Geheim ü", "Courier", 9, "#102030");
const MetaDataActionData kMetadata(mipns::kActionMetadata, {{"MSIP_Label_A", "1"}}, {});
const RemovalActionData kUnprotect(mipns::kActionRemoveProtection);

EncryptActionData ByTemplate(const std::string& id) {
  return {mipns::kActionProtectByTemplate, id, {"A", "B"}};
}

class JsonActions : public test::HostTest {
 protected:
  JsonActions() { EXPECT_TRUE(RegisterCryptHandler()); }
  ~JsonActions() override {
    document.reset();
    VELTRServicesDispatch::PerformPluginUnloadProcessing();
    ReleaseXMP();
  }

  ActionLoopResult Run(const std::string& list) {
    return ActionLoop::ApplyActionsFromJson(document->View(), list,
                                            VELTRServicesDispatch::NewSecurityData);
  }

  bool IsUntouched() const {
    return document->markings.empty() && !standin::ReadXmpPacket(*document) &&
           document->security.Next().data == document->security.Current().data;
  }

  standin::UniqueDocument document = standin::NewSampleDocument();
};

TEST_F(JsonActions, CarriesOutEachKindOfAction) {
  document->flags = kDocumentHasFile;
  GetAdhocRightsStore().rights = {{{standin::kReader}, {"VIEW"}}};
  const EncryptActionData adhoc(mipns::kActionProtectAdhoc, "", {"Own"});
  const WatermarkActionData watermark(mipns::kActionAddWatermark, 0, "W", "Courier", 40, "#");
  const FooterActionData footer(mipns::kActionAddFooter, 2, "F", "Courier", 8, "");
  ASSERT_EQ(Run(List(adhoc, kHeader, watermark, footer, kMetadata)), kActionLoopSucceeded);

  EXPECT_THAT(
      document->markings,
      ElementsAre(Pair(MarkingKind::kHeader, Marking{"Geheim ü", 1, "Courier", 9, "102030"}),
                  Pair(MarkingKind::kFooter, Marking{"F", 2, "Courier", 8, ""}),
                  Pair(MarkingKind::kWatermark, Marking{"W", 0, "Courier", 40, ""})));
  const VELTRSecurityData* const data = GetNewDocSecurityData(document.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->userRights, GetAdhocRightsStore().rights);
  EXPECT_THAT(data->labelNames, ElementsAre("Own"));
  EXPECT_EQ(data->labelMetadata, (LabelMetadata{{"MSIP_Label_A", "1"}}));
  EXPECT_EQ(document->flags, kDocumentHasFile | kDocumentNeedsFullSave);
  EXPECT_FALSE(document->View()->saveNeedsName);

  document->flags = 0;
  EXPECT_EQ(Run(List(RemovalActionData(mipns::kActionRemoveHeader),
                     RemovalActionData(mipns::kActionRemoveFooter),
                     RemovalActionData(mipns::kActionRemoveWatermark), kUnprotect)),
            kActionLoopSucceeded);
  EXPECT_THAT(document->markings, IsEmpty());
  EXPECT_FALSE(document->security.Next().IsSet());
  EXPECT_TRUE(document->View()->saveNeedsName);
}

TEST_F(JsonActions, AListThatCannotBeCarriedOutChangesNothing) {
  const std::string header = List(kHeader);
  const auto afterHeader = [&](const std::string& element) {
    return header.substr(0, header.size() - 1) + "," + element + "]";
  };
  const std::pair<std::string, ActionLoopResult> cases[] = {
      {"[]", kActionLoopSucceeded},
      {"null", kActionLoopSucceeded},
      {R"([{"type":"2","value":"{}"},{"type":16,"value":""},{"type":4294967298,"value":"{}"},7])",
       kActionLoopSucceeded},
      {"", kActionLoopMipError},
      {R"({"type":128,"value":"{}"})", kActionLoopMipError},
      {afterHeader(R"({"type":128})"), kActionLoopMipError},
      {afterHeader(R"({"type":32,"value":"{"})"), kActionLoopMipError},
      {List(ByTemplate(""), kHeader), kEncryptFailed},
      {List(ByTemplate("unknown"), kHeader), kEncryptFailed},
      {List(EncryptActionData(mipns::kActionProtectAdhoc, "", {}), kMetadata), kEncryptFailed},
  };
  for (const auto& [list, result] : cases) {
    EXPECT_EQ(Run(list), result) << list;
    EXPECT_TRUE(IsUntouched()) << list;
  }
}

TEST_F(JsonActions, AFailedMetadataWriteEndsTheList) {
  standin::WriteXmpPacket(*document, "<damaged");
  EXPECT_EQ(Run(List(kMetadata, kHeader)), kActionLoopMipError);
  EXPECT_THAT(document->markings, IsEmpty());
}

TEST_F(JsonActions, WithoutThePermissionNeitherReplacesNorRemovesProtection) {
  ASSERT_EQ(Run(List(ByTemplate(standin::kStaffTemplateId))), kActionLoopSucceeded);
  document = standin::OpenImage(standin::SaveImage(*document));
  // The handler itself is none of this test's business: the host hears a no from it.
  standin::SecurityHandlers::Get().Find("MicrosoftIRMServices")->procs->requestPermission =
      [](PDDoc, uint32_t, uint32_t) { return Permission::kDenied; };

  EXPECT_EQ(Run(List(kHeader, kMetadata, kUnprotect)), kActionLoopMipError);
  EXPECT_EQ(Run(List(ByTemplate(standin::kSecretTemplateId), kMetadata)), kEncryptFailed);
  EXPECT_TRUE(IsUntouched());
}

// Asks for the same actions however often they are carried out.
class InsatiableEngine : public mipns::PolicyEngine, public mipns::PolicyHandler {
 public:
  using Label = std::shared_ptr<const mipns::Label>;

  std::vector<mipns::Action> ComputeActions(const mipns::ExecutionState&) const override {
    return {{mipns::kActionRemoveProtection}, {mipns::kActionRemoveHeader}};
  }
  std::shared_ptr<PolicyHandler> CreatePolicyHandler(bool, bool) const override {
    return std::make_shared<InsatiableEngine>();
  }

  MOCK_METHOD(const Settings&, GetSettings, (), (const, override));
  MOCK_METHOD(std::vector<Label>, ListLabels, (const std::vector<std::string>&), (const, override));
  MOCK_METHOD(Label, GetLabelById, (const std::string&), (const, override));
  MOCK_METHOD(Label, GetDefaultLabel, (const std::string&), (const, override));
  MOCK_METHOD(bool, IsLabellingRequired, (const std::string&), (const, override));
  MOCK_METHOD(std::string, GetMoreInformationUrl, (), (const, override));
  MOCK_METHOD(std::shared_ptr<mipns::ContentLabel>, GetContentLabel, (const mipns::ExecutionState&),
              (const, override));
  MOCK_METHOD(void, NotifyCommittedActions, (const mipns::ExecutionState&), (const, override));
};

TEST(ActionPasses, GiveUpOnAnEngineThatIsNeverContentAndLeaveTheProtectionOn) {
  std::vector<uint32_t> done;
  const auto execute = [&](const ActionData& record) {
    done.push_back(record.type);
    return kActionLoopSucceeded;
  };
  ExecutionStateOptions options;
  EXPECT_EQ(RunActionPasses(InsatiableEngine(), options, "", execute), kActionLoopMipError);
  EXPECT_EQ(done, std::vector<uint32_t>(32, mipns::kActionRemoveHeader));
}

}  // namespace
}  // namespace veltr

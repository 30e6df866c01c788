#include <thread>

#include "model/action_passes.h"
#include "model/broker_json.h"
#include "model/label_queries.h"
#include "tests/standins/broker/broker_test.h"

namespace veltr {
namespace {

using namespace mipns;
using namespace standin;
using testing::ElementsAre;
using Metadata = std::vector<MetadataEntry>;

std::vector<uint32_t> TypesOf(const BrokerActions& actions) {
  std::vector<uint32_t> types;
  for (const auto& record : ParseActionList(actions.actionList)) types.push_back(record->type);
  return types;
}

// What the actions write, which come last.
Metadata MetadataOf(const BrokerActions& actions) {
  const auto records = ParseActionList(actions.actionList);
  Metadata metadata;
  for (const auto& [key, value] :
       dynamic_cast<MetaDataActionData&>(*records.back()).metadataToAdd) {
    metadata.push_back({key, value});
  }
  return metadata;
}

class BrokerLabels : public test::BrokerTest {
 protected:
  static void SignIn() { RpcCallSetPolicyAccessToken(kOwner, "", Token(kPolicyResource)); }
  static BrokerActions Apply(const char* label) {
    return RpcCallApplyLabel(kOwner, label, "", "a.pdf");
  }
};

TEST_F(BrokerLabels, TheEngineNeedsOneSignInAndThenAnswersQuestions) {
  RpcCallIsDKEEnabled(true);
  RpcCallSetLocale("de-DE");
  RpcCallPreparePolicyEngine(kOwner);
  const BrokerAuthInfo info = RpcCallGetPolicyAuthInfo(kOwner, "");
  EXPECT_EQ(info.authority + info.resource,
            std::string(kAuthority) + "/oauth2/authorize" + kPolicyResource);
  EXPECT_FALSE(info.skipSignIn);
  EXPECT_EQ(ErrorOf([] { RpcCallSetPolicyAccessToken(kOwner, "", ""); }),
            ErrorType::kAuthentication);
  EXPECT_EQ(Apply(kPublicLabelId).result, kActionLoopMipError);

  Tenant().Edit([](standin::Tenant& tenant) { tenant.policy.labelRequired = true; });
  SignIn();
  EXPECT_TRUE(RpcCallGetPolicyAuthInfo(kOwner, "").skipSignIn);
  EXPECT_NE(RpcCallGetPolicyEngineId(), "");

  std::string outline;
  const std::vector<LabelInfo> labels = RpcCallGetSensitivityLabelsData(kOwner, "");
  for (const LabelInfo& label : labels) outline += (label.hasParent ? "/" : " ") + label.name;
  ASSERT_EQ(outline, " Public General Confidential/Staff/Custom Secret");
  EXPECT_THAT(labels[2].childrenIDs, ElementsAre(kStaffLabelId, kCustomLabelId));

  uint16_t required = 0;
  std::string defaultLabel;
  EXPECT_EQ(RpcCallIsLabellingRequired("file", kOwner, "", required), 0);
  EXPECT_EQ(required, 1);
  EXPECT_EQ(RpcCallShowDefaultLabel("file", kOwner, "", defaultLabel), 0);
  EXPECT_EQ(defaultLabel, kGeneralLabelId);
  EXPECT_EQ(RpcCallCheckIfLabelHasEncryption(kOwner, kGeneralLabelId, ""), kLabelUnprotected);
  EXPECT_EQ(RpcCallCheckIfLabelHasEncryption(kOwner, kCustomLabelId, ""), kLabelProtectsAdhoc);
  EXPECT_EQ(RpcCallCheckIfLabelHasEncryption(kOwner, kStaffLabelId, ""), kLabelProtectsByTemplate);
}

TEST_F(BrokerLabels, AQuestionBeforeTheSignInAsksForATokenInsteadOfWaitingForOne) {
  EXPECT_EQ(RpcCallGetAccessTokenRequest().authority, "");
  EXPECT_EQ(RpcCallFetchCustomURL(kOwner, ""), "");

  const BrokerTokenRequest request = RpcCallGetAccessTokenRequest();
  EXPECT_TRUE(request.forPolicy);
  RpcCallSetAccessToken(true, Token(request.resource));
  EXPECT_EQ(RpcCallGetAccessTokenRequest().authority, "");
  EXPECT_EQ(RpcCallFetchCustomURL(kOwner, ""), Tenant().Load().policy.moreInformationUrl);
}

TEST_F(BrokerLabels, AChangedPolicyIsReportedUntilItHasBeenFetched) {
  SignIn();
  EXPECT_FALSE(RpcCallIsPolicyChanged());
  Tenant().Edit(
      [](standin::Tenant& tenant) { tenant.policy.moreInformationUrl = "https://example.org"; });
  while (!RpcCallIsPolicyChanged()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string token = Token(RpcCallGetPolicyChangeAuthInfo().resource);

  Tenant().Edit([](standin::Tenant& tenant) { tenant.reachable = false; });
  EXPECT_EQ(ErrorOf([&] { RpcCallSetPolicyChangeAccessToken(token); }), ErrorType::kNetwork);
  EXPECT_TRUE(RpcCallIsPolicyChanged());

  Tenant().Edit([](standin::Tenant& tenant) { tenant.reachable = true; });
  RpcCallSetPolicyChangeAccessToken(token);
  EXPECT_FALSE(RpcCallIsPolicyChanged());
  EXPECT_EQ(RpcCallFetchCustomURL(kOwner, ""), "https://example.org");
}

TEST_F(BrokerLabels, AChangeIsListedWholeWithItsProtectionFirst) {
  SignIn();
  const BrokerActions staff = Apply(kStaffLabelId);
  EXPECT_THAT(TypesOf(staff), ElementsAre(kActionProtectByTemplate, kActionAddHeader,
                                          kActionAddWatermark, kActionMetadata));
  const Metadata metadata = MetadataOf(staff);
  const std::string handler = std::to_string(Publish(kStaffTemplateId));
  const auto update = [&](const char* label, const std::string& handlerText, const char* reason) {
    return RpcCallUpdateLabel(kOwner, metadata, label, handlerText, "", reason, "a.pdf");
  };

  // The handler shows that the template is in place already.
  EXPECT_THAT(TypesOf(update(kStaffLabelId, handler, "")), ElementsAre());
  EXPECT_THAT(TypesOf(update(kStaffLabelId, "", "")), ElementsAre(kActionProtectByTemplate));
  EXPECT_EQ(update(kPublicLabelId, handler, "").result, kJustificationRequired);
  EXPECT_EQ(update("unknown", handler, "why").result, kActionLoopMipError);
  EXPECT_EQ(update(kSecretLabelId, handler + "x", "").result, kActionLoopMipError);
  EXPECT_EQ(update(kSecretLabelId, "99", "").result, kActionLoopMipError);

  EXPECT_EQ(RpcCallRemoveLabel(kOwner, metadata, handler, "", "", "a.pdf").result,
            kJustificationRequired);
  EXPECT_THAT(TypesOf(RpcCallRemoveLabel(kOwner, metadata, handler, "", "why", "a.pdf")),
              testing::UnorderedElementsAre(kActionRemoveHeader, kActionRemoveWatermark,
                                            kActionMetadata, kActionRemoveProtection));
}

TEST_F(BrokerLabels, AUserDefinedLabelNeedsRightsAndLeavesThemForTheHandler) {
  SignIn();
  EXPECT_EQ(Apply(kCustomLabelId).result, kAdhocRightsRequired);
  RpcCallSetUserDefinedRights(BuildUserRightsJson({{{{kReader}, {"VIEW"}}}}));
  const BrokerActions custom = Apply(kCustomLabelId);
  EXPECT_THAT(TypesOf(custom), ElementsAre(kActionProtectAdhoc, kActionMetadata));
  EXPECT_NE(RpcCallCreateProtectionHandlerFromUserRights(kOwner, "", Token(kProtectionResource)),
            0U);
  EXPECT_THAT(TypesOf(RpcCallEditUDPLabel(kOwner, MetadataOf(custom), kCustomLabelId, "", "a.pdf")),
              ElementsAre(kActionProtectAdhoc));
}

TEST_F(BrokerLabels, AProtectingLabelCountsOnlyWithItsProtection) {
  SignIn();
  const Metadata general = MetadataOf(Apply(kGeneralLabelId));
  const Metadata staff = MetadataOf(Apply(kStaffLabelId));
  EXPECT_EQ(RpcCallGetMIPLabelId(kOwner, general, 0, "", false), kGeneralLabelId);
  EXPECT_EQ(RpcCallGetMIPLabelId(kOwner, staff, 0, "", false), "");
  EXPECT_EQ(RpcCallGetMIPLabelId(kOwner, staff, 0, "", true), kStaffLabelId);

  const BrokerHandlerId handler = Publish(kStaffTemplateId);
  const auto names = RpcCallGetSensitivityLabelNameHierarchyFromLabelMetadata;
  EXPECT_THAT(names(kOwner, "", 0, general), ElementsAre("General"));
  EXPECT_THAT(names(kOwner, "", 0, staff), ElementsAre());
  EXPECT_THAT(names(kOwner, "", handler, staff), ElementsAre("Confidential", "Staff"));
  EXPECT_EQ(RpcCallGetLabelNameHierarchySize(kOwner, "", handler, staff),
            sizeof("Confidential;Staff"));
}

}  // namespace
}  // namespace veltr

/*
 * Builds an execution state either from label change options or from ready-made values and checks
 * what it answers. Options give filtered metadata and a descriptor made from a template or from ad
 * hoc rights, while given values come back unchanged. The expiry is taken from the shared ad hoc
 * rights store and not from the options, so the store is set before a descriptor is asked for.
 */
#include "model/execution_state.h"

#include <gmock/gmock.h>

namespace veltr {
namespace {

using ExecutionStateImplNS::ExecutionStateImpl;
using mipns::MetadataEntry;
using testing::UnorderedElementsAre;

const std::vector<MetadataEntry> kMetadata = {
    {"MSIP_Label_A_Name", "old"}, {"MSIP_Label_A_Name", "X"}, {"Other", "1"}, {"Otherwise", "2"}};

TEST(ExecutionState, OptionsAnswerWithTheMetadataThatIsAskedFor) {
  const ExecutionStateImpl state(MakeLabelChangeOptions(nullptr, "a.pdf", kMetadata));
  // The label's name is matched both by name and by prefix, yet comes back once, with the later
  // value "X". "Other" has to match in full, so "Otherwise" stays out.
  EXPECT_THAT(state.GetContentMetadata({"Other", "MSIP_Label_A_Name"}, {"MSIP_Label_"}),
              UnorderedElementsAre(kMetadata[1], kMetadata[2]));
  // An empty prefix fits all names, and the repeated name makes 3 of the 4 entries.
  EXPECT_EQ(state.GetContentMetadata({}, {""}).size(), 3U);
  EXPECT_EQ(state.GetSupportedActions(), 7927U);
}

TEST(ExecutionState, ValuesAreAnsweredAsTheyWereGiven) {
  const auto label = std::make_shared<mipns::Label>();
  const ExecutionStateImpl state(kMetadata, nullptr, label);
  EXPECT_EQ(state.GetContentMetadata({"Other"}, {}), kMetadata);
  EXPECT_EQ(state.GetProtectionDescriptor(), nullptr);
  EXPECT_EQ(state.GetNewLabel(), label);
}

TEST(ExecutionState, AdhocRightsOutrankTheTemplateAndTakeTheStoresExpiry) {
  ExecutionStateOptions options = MakeLabelChangeOptions(nullptr, "a.pdf", {}, "T");
  GetAdhocRightsStore().expiry = mipns::Ticks(12345);

  const auto byTemplate = ExecutionStateImpl(options).GetProtectionDescriptor();
  EXPECT_EQ(byTemplate->GetProtectionType(), mipns::ProtectionType::kTemplateBased);
  EXPECT_EQ(byTemplate->GetTemplateId(), "T");
  EXPECT_FALSE(byTemplate->DoesContentExpire());

  // The options still hold template "T", so the empty template ID below shows that the rights win.
  options.adhocRights = {{{"a@example.com"}, {"VIEW"}}};
  const auto custom = ExecutionStateImpl(options).GetProtectionDescriptor();
  EXPECT_EQ(custom->GetProtectionType(), mipns::ProtectionType::kCustom);
  EXPECT_EQ(custom->GetTemplateId(), "");
  EXPECT_EQ(custom->GetUserRights(), options.adhocRights);
  EXPECT_TRUE(custom->DoesContentExpire());
  EXPECT_EQ(custom->GetContentValidUntil().time_since_epoch().count(), 12345);
}

}  // namespace
}  // namespace veltr

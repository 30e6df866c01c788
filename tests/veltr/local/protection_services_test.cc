// What the in-process services ask of the SDK, as far as no document shows it.
#include <gmock/gmock.h>

#include "auth/auth_delegate.h"
#include "dispatch/services_dispatch.h"
#include "engines/mip_context_manager.h"
#include "engines/policy_loaders.h"
#include "engines/protection_loaders.h"
#include "local/security_data_local.h"
#include "local/services_local.h"
#include "model/user_rights.h"
#include "platform/mipns/error.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/main_loop.h"
#include "standins/host/core/preferences.h"
#include "standins/host/documents/sample.h"
#include "standins/tenant/default_tenant.h"
#include "standins/tenant/sdk_fault.h"
#include "tests/support/host_test.h"
#include "tests/support/sdk_client.h"

namespace veltr {
namespace {

using namespace std::string_literals;
using Services = VELTRServicesLocal;
using standin::kOwner;
using standin::kReader;

class ProtectionServices : public test::HostTest {
 protected:
  // Context and engines are held by singletons, so each test unloads them, and the next one begins
  // with its own settings.
  ~ProtectionServices() override { Services::PerformPluginUnloadProcessing(); }

  // The shortest way to make the services load all they need: it asks for a handler for the staff
  // template as the owner.
  static Services::Handler Publish() {
    return Services::CreateProtectionHandlerFromTemplateIdLocal(standin::kStaffTemplateId, kOwner,
                                                                "");
  }

  standin::SdkFault fault{standin::TenantStore::FromEnvironment()};
};

// An empty license or template ID gives no handler and must not even cause a sign-in, which the
// empty access token shows.
TEST_F(ProtectionServices, NothingIsLoadedForAnEmptySourceOrForAnUnload) {
  EXPECT_FALSE(Services::CreateProtectionHandlerFromPublishingLicenseLocal("", kOwner, ""));
  EXPECT_FALSE(Services::CreateProtectionHandlerFromTemplateIdLocal("", kOwner, ""));
  EXPECT_TRUE(VELTRServicesDispatch::IsAccessTokenEmpty());
  // There is no engine at this point, so nothing may be saved; the empty preferences at the end of
  // the test prove it.
  SaveProtectionEngineId();
  // The tag can be set and read back before any context exists.
  SetMipContextTag(7);
  EXPECT_EQ(GetMipContextTag(), 7);
  fault.Arm(1);
  EXPECT_THROW(Publish(), mipns::Error);  // The context's creation.
  Services::PerformPluginUnloadProcessing();
  // Unloading after a failed creation must cope with the missing context and must not create one
  // just to release it.
  EXPECT_FALSE(MipContextManager::IsMipContextCreated());
  EXPECT_THAT(standin::Preferences::Get().All(), testing::IsEmpty());
}

TEST_F(ProtectionServices, AFailedLoadClearsTheWaitingFlagAndIsTriedAgain) {
  Services::Handler handler;
  // Makes the first SDK call fail, then the second and so on, without unloading in between. Each
  // new attempt therefore starts from whatever the failed one left behind, until one succeeds.
  for (uint64_t nth = 1; !handler; ++nth) {
    fault.Arm(nth);
    try {
      handler = Publish();
    } catch (const mipns::Error&) {
      // An error that the fault did not cause ends the test here; otherwise the loop might never
      // finish.
      ASSERT_TRUE(fault.WasReached());
    }
    // Checked after success and failure alike, since a flag left set would show the services as
    // still waiting.
    EXPECT_FALSE(VELTRUtils::IsWaitingOnMip());
  }
  EXPECT_FALSE(VELTRServicesDispatch::IsAccessTokenEmpty());
  // The wait loop has served every sign-in by itself.
  EXPECT_THAT(standin::MainLoop::Get().DeferredNames(), testing::IsEmpty());
}

TEST_F(ProtectionServices, TheHostsSettingsReachContextAndEngine) {
  // Both settings are made before the first Publish, which creates the context. The checks after
  // the loop look at that context.
  standin::Configuration::Get().doubleKeyEncryption = true;
  standin::Configuration::Get().BecomeReader();
  // Pairs of the locked-down value and the cloud the engine must get: 1 and 10 pass through
  // unchanged, while -1 and 11 lie outside the accepted range and become 0.
  const std::pair<int32_t, int32_t> clouds[] = {{-1, 0}, {1, 1}, {10, 10}, {11, 0}};
  for (const auto& [lockedDown, chosen] : clouds) {
    standin::Preferences::Get().Set("FeatureLockdown/MIPCloud", lockedDown);
    // Without this, Publish could go on with the engine of the previous round, which still has the
    // previous cloud.
    ProtectionEngineLoader::GetInstance().Release();
    Publish();
    const auto& settings = ProtectionEngineLoader::GetInstance().HeldEngine()->GetSettings();
    EXPECT_EQ(static_cast<int32_t>(settings.cloud), chosen);
    EXPECT_EQ(settings.locale, "en-US");
  }
  const auto context = MipContextManager::GetInstance().GetMipContext();
  EXPECT_TRUE(context->IsFeatureEnabled(mipns::FlightingFeature::kDoubleKey));
  EXPECT_EQ(context->GetLogLevel(), mipns::LogLevel::kNormal);
  EXPECT_EQ(context->GetApplicationInfo().applicationName, "Quarn Morvane Reader");
}

TEST_F(ProtectionServices, ThePolicyEngineGetsTheCloudAndOnlyTheKindsOfLabelThatWeHandle) {
  using Filter = mipns::FunctionalityFilterType;
  standin::Preferences::Get().Set("FeatureLockdown/MIPCloud", int32_t{3});
  for (const bool doubleKey : {false, true}) {
    standin::Configuration::Get().doubleKeyEncryption = doubleKey;
    // The filter settings are fixed when an engine is loaded, so the held one has to go before the
    // changed setting can show.
    PolicyEngineLoader::GetInstance().Release();
    const auto engine = LoadPolicyEngine(kOwner, "");
    EXPECT_EQ(static_cast<int32_t>(engine->GetSettings().cloud), 3);
    // Compares the whole map, so a kind of label added to the settings has to be added here too.
    // Only the two double key entries follow the host's setting.
    EXPECT_EQ(engine->GetSettings().functionality,
              (std::map<Filter, bool>{{Filter::kCustomActions, false},
                                      {Filter::kMailProtection, false},
                                      {Filter::kDoubleKeyTemplates, doubleKey},
                                      {Filter::kDoubleKeyUserDefined, doubleKey}}));
  }
}

TEST_F(ProtectionServices, UserRightsTakeTheStoresExpiryAndAreListedAgain) {
  // Too large for a signed 32-bit number, so a narrowed expiry would show. The ticks added in the
  // next line are a fraction of a second that must be cut off, not rounded up: exactly
  // 4,000,000,000 is expected.
  const std::chrono::seconds validUntil(4'000'000'000);
  GetAdhocRightsStore().expiry = validUntil + mipns::Ticks(9'999'999);
  VELTRSecurityDataLocal data;
  data.userRights = {{{kReader}, {"VIEW", "PRINT"}}};
  std::string owner = "unchanged";
  std::vector<UserRights> rights;
  int64_t expiry = 0;
  // Before the session is initialised the call has no owner to report and must leave the caller's
  // string alone.
  Services::ListUserIdsUDPLocal(data, owner, rights, expiry);
  EXPECT_EQ(owner, "unchanged");

  ASSERT_TRUE(data.InitSession(standin::NewSampleDocument().get(), true, false));
  Services::ListUserIdsUDPLocal(data, owner, rights, expiry);
  EXPECT_EQ(owner, kOwner);
  EXPECT_EQ(rights, data.userRights);
  EXPECT_EQ(expiry, validUntil.count());
  // Listing also puts the rights into the ad hoc store, besides returning them.
  EXPECT_EQ(GetAdhocRightsStore().rights, rights);
}

TEST_F(ProtectionServices, FramesWhatItEncrypts) {
  const Services::Handler handler = Publish();
  ContentBuffer input("abc");
  ContentBuffer output;
  int64_t written = 0;
  ASSERT_TRUE(
      Services::EncryptDataUsingProtectionHandlerLocal(*handler, input, output, &written, true));
  // Four bytes of length and three of content. The length comes first with its highest byte in
  // front, so "abc" is framed as 0, 0, 0, 3, a, b, c.
  EXPECT_EQ(written, 7);
  EXPECT_EQ(test::Unprotect(*handler, std::string(output.View())), "\0\0\0\3abc"s);
}

TEST_F(ProtectionServices, DecryptsOnlyWhatIsFramedRightly) {
  const Services::Handler handler = Publish();
  // The size and the content are judged differently. For a length of 2 before the single byte "a",
  // the size is told as 1, the bytes that follow the length, but the decryption fails. An empty
  // content decrypts well, yet its size cannot be told.
  const struct {
    std::string framed;
    std::optional<std::string> plain;
    int64_t size;  // -1 when it cannot be told.
  } cases[] = {
      {"\0\0\0\1a"s, "a", 1}, {"\0\0\0\0"s, "", -1}, {"", "", -1},
      {"\0\0\0"s, {}, -1},    {"\0\0\0\2a"s, {}, 1}, {"\0\0\0\1ab"s, {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.framed));
    // Protects the bytes just as they stand, which is how a wrong length gets past the encrypting
    // side.
    ContentBuffer input(test::Protect(*handler, c.framed));
    ContentBuffer output;
    int64_t size = -1;
    EXPECT_EQ(
        Services::DecryptDataUsingProtectionHandlerLocal(*handler, input, output, &size, true),
        c.size >= 0);
    EXPECT_EQ(size, c.size);
    // The same input without a place for the size: now the length must match the content exactly,
    // and a mismatch leaves the output empty.
    EXPECT_EQ(
        Services::DecryptDataUsingProtectionHandlerLocal(*handler, input, output, nullptr, true),
        c.plain.has_value());
    EXPECT_EQ(output.View(), c.plain.value_or(""));

    output.Clear();
    // With framing off the length is ordinary content, so every case succeeds and comes back
    // whole, its first four bytes included.
    EXPECT_TRUE(
        Services::DecryptDataUsingProtectionHandlerLocal(*handler, input, output, nullptr, false));
    EXPECT_EQ(output.View(), c.framed);
  }
}

}  // namespace
}  // namespace veltr

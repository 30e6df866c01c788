/*
 * Follows a protection license from publishing to consuming, and checks who gets which rights and
 * which error each failure carries. The fixture sets up a tenant and one license that kOwner makes
 * from kStaffTemplateId. The tests consume that license as different users, after altering it, or
 * after changing the tenant or the client's callbacks.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "standins/tenant/default_tenant.h"
#include "standins/tenant/identity_provider.h"
#include "tests/standins/sdk/error_of.h"
#include "tests/support/sdk_client.h"
#include "tests/support/temp_tenant.h"

namespace test {
namespace {

using namespace standin;
using mipns::ErrorType;
using mipns::OAuth2Challenge;

constexpr mipns::TimePoint kPast(std::chrono::hours(1));
// This span does not fit a 64-bit count of nanoseconds, which ends after about 292 years, so
// TimePoint needs a coarser tick.
constexpr mipns::TimePoint kFarFuture(std::chrono::years(7000));

class Protection : public testing::Test {
 protected:
  // Which of a few telling rights the user has, or the number of the error.
  static std::string RightsOf(const std::string& user, const std::string& license) {
    // Collects the first letter of each right, in the fixed order V, P, E, and then " owner". An
    // owner with everything gives "VPE owner"; after an error the letters are dropped and the
    // error's number is returned as text.
    std::string rights;
    const auto error = ErrorOf([&] {
      const auto handler = SdkClient(user).Consume(license);
      for (const char* right : {"VIEW", "PRINT", "EDIT"}) {
        if (handler->HasRight(right)) rights += right[0];
      }
      if (handler->IsUserOwner()) rights += " owner";
    });
    return error ? std::to_string(static_cast<int>(*error)) : rights;
  }

  TempTenant tenant_;
  // Made after tenant_, since publishing needs the tenant in place.
  const std::string staff_ = LicenseByTemplate(kOwner, kStaffTemplateId);
};

TEST_F(Protection, EachUserGetsWhatTheLicenseGrants) {
  // Grants add up, and letter case in an address does not matter: the reader gets VIEW by address
  // and EDIT by domain, hence "VE". The outsider is listed without any right and is refused like a
  // stranger.
  const std::vector<mipns::UserRights> grants = {
      {{"READER@example.com"}, {"VIEW"}}, {{"@example.com"}, {"EDIT"}}, {{kOutsider}, {}}};
  // The columns hold what RightsOf answers. Whoever published keeps all rights, even past the end
  // date, where the reader gets error 12. The OWNER right gives "VPE" without making its holder
  // the owner, and "@ample.com" must not match an address at example.com.
  const struct {
    std::string license, owner, reader, outsider;
  } cases[] = {
      {staff_, "VPE owner", "VP", "11"},
      {LicenseByTemplate(kOutsider, kSecretTemplateId), "11", "V", "VPE owner"},
      {LicenseByUserRights(kOwner, grants, kFarFuture), "VPE owner", "VE", "11"},
      {LicenseByUserRights(kOwner, grants, kPast), "VPE owner", "12", "11"},
      {LicenseByUserRights(kOwner, {{{kOutsider}, {"OWNER"}}, {{"@ample.com"}, {"VIEW"}}}),
       "VPE owner", "11", "VPE"},
  };
  for (const auto& [license, owner, reader, outsider] : cases) {
    EXPECT_EQ(RightsOf(kOwner, license), owner);
    EXPECT_EQ(RightsOf(kReader, license), reader);
    EXPECT_EQ(RightsOf(kOutsider, license), outsider);
  }
}

TEST_F(Protection, AConsumerGetsTheTermsAndTheKeyWhichTheLicenseHides) {
  const std::vector<mipns::UserRights> grants = {{{kReader, "zoë@example.org"}, {"VIEW"}}};
  const auto publisher = SdkClient(kOwner).Publish(Describe(grants, kFarFuture));
  const std::vector<uint8_t> bytes = publisher->GetSerializedPublishingLicense();
  const std::string license(bytes.begin(), bytes.end());
  // The list of users must not be readable in the license itself.
  EXPECT_THAT(license, testing::Not(testing::HasSubstr("reader")));

  const auto consumer = SdkClient(kReader).Consume(license);
  const auto descriptor = consumer->GetProtectionDescriptor();
  EXPECT_EQ(descriptor->GetProtectionType(), mipns::ProtectionType::kCustom);
  EXPECT_EQ(descriptor->GetOwner(), kOwner);
  EXPECT_EQ(descriptor->GetUserRights(), grants);
  EXPECT_EQ(descriptor->GetContentValidUntil(), kFarFuture);
  EXPECT_EQ(consumer->GetSerializedPublishingLicense(), bytes);
  // Both handlers have the same content key, so text protected by either opens with the other. A
  // handler from another license fails below.
  EXPECT_EQ(Unprotect(*consumer, Protect(*publisher, "there")), "there");
  EXPECT_EQ(Unprotect(*publisher, Protect(*consumer, "and back")), "and back");

  const auto other = SdkClient(kOwner).Consume(staff_);
  EXPECT_EQ(other->GetProtectionDescriptor()->GetTemplateId(), kStaffTemplateId);
  EXPECT_EQ(ErrorOf([&] { Unprotect(*other, Protect(*publisher, "x")); }), ErrorType::kDamaged);
}

TEST_F(Protection, AChangedOrForeignLicenseIsRefused) {
  SdkClient client(kOwner);
  // The steps land in each of its fields, and on its last byte.
  for (int i = static_cast<int>(staff_.size()) - 1; i >= 0; i -= 11) {
    std::string changed = staff_;
    // Flipping the lowest bit is the smallest change a byte can have.
    changed[i] ^= 1;
    EXPECT_EQ(ErrorOf([&] { client.Consume(changed); }), ErrorType::kDamaged) << i;
    // Cuts the license to its first i bytes; in the first round just one byte is missing.
    EXPECT_EQ(ErrorOf([&] { client.Consume(staff_.substr(0, i)); }), ErrorType::kDamaged) << i;
  }
  EXPECT_EQ(ErrorOf([&] { mipns::ProtectionProfile::GetPublishingLicenseInfo({'x'}); }),
            ErrorType::kDamaged);

  // New clients find this tenant while it exists, and the license was not made with its keys.
  const TempTenant foreign;
  EXPECT_EQ(ErrorOf([&] { SdkClient(kOwner).Consume(staff_); }), ErrorType::kDamaged);
}

TEST_F(Protection, TheChallengeNamesTheLicensesAuthorityAndComesOnAnotherThread) {
  const std::string moved = "https://moved.example.org/tenant";
  // The license was published before this edit, so it still carries kAuthority while the tenant
  // already names the new address.
  tenant_->Edit([&](Tenant& tenant) { tenant.authority = moved; });
  SdkClient client(kReader);
  std::vector<std::string> authorities;
  auto& token = client.GetCallbacks()->token;
  // The present callback is copied into issue before the assignment replaces it. Calling token by
  // reference instead would make the lambda call itself without end.
  token = [&, issue = token, main = std::this_thread::get_id()](const OAuth2Challenge& challenge) {
    EXPECT_NE(std::this_thread::get_id(), main);
    authorities.push_back(challenge.authority);
    return issue(challenge);
  };

  client.Consume(staff_);
  // Consuming asks twice: first at the tenant's present authority, then at the one in the license.
  EXPECT_THAT(authorities, testing::ElementsAre(moved, kAuthority));
  const auto info =
      mipns::ProtectionProfile::GetPublishingLicenseInfo({staff_.begin(), staff_.end()});
  EXPECT_EQ(info->challenge.authority, kAuthority);
}

TEST_F(Protection, EveryHandlerIsForTheUserOfItsOwnToken) {
  SdkClient client(kOwner);
  EXPECT_TRUE(client.Consume(staff_)->IsUserOwner());
  // The same client now signs in as someone else, and nothing of the owner's earlier access may
  // carry over.
  client.SignInAs(kOutsider);
  EXPECT_EQ(ErrorOf([&] { client.Consume(staff_); }), ErrorType::kNoRights);
  EXPECT_EQ(client.Publish(Describe(kStaffTemplateId))->GetProtectionDescriptor()->GetOwner(),
            kOutsider);

  // This token is genuine and names the right user, but it was issued for another resource.
  const std::string otherResource =
      IdentityProvider(*tenant_).IssueAccessToken(kOwner, kPolicyResource);
  for (const std::string& token : {std::string(), std::string("a.b.c"), otherResource}) {
    client.GetCallbacks()->token = [&](const OAuth2Challenge&) { return token; };
    EXPECT_EQ(ErrorOf([&] { client.Consume(staff_); }), ErrorType::kAuthentication);
  }
}

TEST_F(Protection, EngineIdsAreStableAndCanBeUsedAgain) {
  // Each call uses a new client, so an equal id cannot come from one client's memory.
  const auto idOf = [](const char* user, const std::string& saved = "") {
    return SdkClient(user).AddProtectionEngine(saved)->GetSettings().engineId;
  };
  const std::string id = idOf(kOwner);
  EXPECT_EQ(idOf(kOwner), id);
  EXPECT_NE(idOf(kReader), id);
  // A saved id wins over the one that the user would get otherwise.
  EXPECT_EQ(idOf(kReader, id), id);
}

TEST_F(Protection, FailuresCarryTheirType) {
  SdkClient client(kOwner);
  EXPECT_EQ(ErrorOf([&] { client.Publish(Describe("unknown")); }), ErrorType::kBadInput);
  EXPECT_EQ(ErrorOf([&] { client.Publish(Describe(std::vector<mipns::UserRights>())); }),
            ErrorType::kBadInput);
  EXPECT_EQ(ErrorOf([&] { SdkClient(kOwner, true).Consume(staff_); }), ErrorType::kNetwork);

  client.GetCallbacks()->consent = mipns::Consent::kRefused;
  EXPECT_EQ(ErrorOf([&] { client.AddProtectionEngine(); }), ErrorType::kConsentDenied);
  // An int is no std::exception, so this checks that any thrown type is turned into an error. The
  // return type is written out because a body that only throws would be deduced as void.
  client.GetCallbacks()->token = [](const OAuth2Challenge&) -> std::string { throw 0; };
  EXPECT_EQ(ErrorOf([&] { client.Consume(staff_); }), ErrorType::kInternal);

  tenant_->Edit([](Tenant& tenant) { tenant.reachable = false; });
  // The token callback still throws, so the unreachable tenant has to be noticed first.
  EXPECT_EQ(ErrorOf([&] { client.Consume(staff_); }), ErrorType::kNetwork);
  EXPECT_EQ(ErrorOf([&] { client.AddPolicyEngine(); }), ErrorType::kNetwork);
}

}  // namespace
}  // namespace test

/*
 * Checks how a tenant is kept on disk: its default content, edits, keys, and what happens when the
 * files or the policy are bad. Edit accepts a policy that cannot work, and the next Load reports
 * it.
 */
#include "standins/tenant/tenant_store.h"

#include <gmock/gmock.h>

#include <future>
#include <set>
#include <stdexcept>
#include <vector>

#include "standins/tenant/default_tenant.h"
#include "tests/support/temp_tenant.h"

namespace standin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TenantStore, StartsWithTheDefaultTenantAndKeepsEdits) {
  const test::TempTenant store;
  EXPECT_EQ(store->Load().policy, DefaultTenant().policy);

  store->Edit([](Tenant& tenant) { tenant.users = {"Jürgen@example.com"}; });
  // A second store, found through the environment, shows that the edit was saved and not just
  // remembered.
  const Tenant edited = TenantStore::FromEnvironment().Load();
  // The search ignores the case of letters and answers with the stored spelling.
  EXPECT_EQ(edited.FindUser("jürgen@EXAMPLE.com"), "Jürgen@example.com");
  EXPECT_EQ(edited.FindUser(kOwner), std::nullopt);
}

TEST(TenantStore, RacingFirstUsersAgreeOnOneRandomKey) {
  const test::TempTenant store;
  std::vector<std::future<std::string>> racers(8);
  for (auto& racer : racers)
    racer = std::async(std::launch::async, [&] { return store->Key("a"); });
  std::set<std::string> keys;
  for (auto& racer : racers) keys.insert(racer.get());

  // The set keeps different keys only, so one element means that all eight threads got the same
  // key.
  EXPECT_THAT(keys, testing::ElementsAre(store->Key("a")));
  EXPECT_NE(store->Key("a"), store->Key("b"));
  EXPECT_NE(store->Key("a"), test::TempTenant()->Key("a"));
}

TEST(TenantStore, DamagedFilesAreReportedAndNeverReplaced) {
  const test::TempTenant store;
  store->Load();
  for (const char* name : {"tenant.json", "tenant.key"}) test::Spit(store->Folder() / name, "{}");

  EXPECT_THAT([&] { store->Load(); }, ThrowsMessage<std::runtime_error>(HasSubstr("tenant.json")));
  EXPECT_THAT([&] { store->Key("a"); }, ThrowsMessage<std::runtime_error>(HasSubstr("tenant.key")));
  // The damaged file must be left as it was, without a new key written over it.
  EXPECT_EQ(test::Slurp(store->Folder() / "tenant.key"), "{}");
}

TEST(TenantStore, RefusesAPolicyThatCouldNotBeCarriedOut) {
  // Pairs a part of the expected message with the edit that causes it. The second case takes the
  // id of a nested label, so ids have to be unique across levels.
  const std::pair<const char*, void (*)(LabelPolicy&)> cases[] = {
      {"needs an id", [](LabelPolicy& policy) { policy.labels[0].id = "a b"; }},
      {"id of another", [](LabelPolicy& policy) { policy.labels[0].id = kStaffLabelId; }},
      {"needs a name", [](LabelPolicy& policy) { policy.labels[2].children[0].name = "a;b"; }},
      {"unknown template", [](LabelPolicy& policy) { policy.labels[0].templateId = "none"; }},
      {"two ways", [](LabelPolicy& policy) { policy.labels[3].userDefinedPermissions = true; }},
      {"default label", [](LabelPolicy& policy) { policy.defaultLabelId = "none"; }},
  };
  for (const auto& testCase : cases) {
    // Each case needs its own store, as the bad policy stays in it.
    const test::TempTenant store;
    store->Edit([&](Tenant& tenant) { testCase.second(tenant.policy); });
    EXPECT_THAT([&] { store->Load(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(testCase.first)));
  }
}

}  // namespace
}  // namespace standin

// User-defined rights on their way to a real broker and back.

#include "model/user_rights.h"

#include <new>

#include "host/tables.h"
#include "model/action_passes.h"
#include "platform/morvane/morv_view.h"
#include "remote/services_remote.h"
#include "tests/standins/broker/broker_test.h"

namespace veltr {
namespace {

using standin::kCustomLabelId;
using standin::kOwner;

using RemoteUserRights = test::BrokerTest;

// Tries to apply the custom label. The broker answers kAdhocRightsRequired as long as it holds no
// user-defined rights, so another result means that they have arrived.
bool BrokerHoldsRights() {
  return RpcCallApplyLabel(kOwner, kCustomLabelId, "", "a.pdf").result != kAdhocRightsRequired;
}

TEST_F(RemoteUserRights, LeaveTheBrokerWhenAnExceptionEndsTheChange) {
  RpcCallSetPolicyAccessToken(kOwner, "", Token(standin::kPolicyResource));
  GetAdhocRightsStore().rights = {{{standin::kReader}, {"VIEW"}}};

  // A change asks for the document's name after it has sent the rights.
  static auto failingTable = *gMorvViewHFT;
  // The table is static, so the global pointer to it stays valid after this function returns.
  failingTable.views.GetDocument = [](ViewDoc) -> PDDoc {
    EXPECT_TRUE(BrokerHoldsRights());
    throw std::bad_alloc();
  };
  gMorvViewHFT = &failingTable;
  // The replaced GetDocument ignores its argument, so the fixture's address can stand for a view.
  const auto view = reinterpret_cast<ViewDoc>(this);

  using Services = VELTRServicesRemote;
  EXPECT_THROW(Services::ApplyLabel(view, kCustomLabelId, kOwner, ""), std::bad_alloc);
  // The hook has seen the rights in the broker before it threw. Their absence here therefore means
  // that they were withdrawn while the exception passed, not that they were never sent.
  EXPECT_FALSE(BrokerHoldsRights());
  EXPECT_THROW(Services::EditUDPLabel(view, kCustomLabelId, kOwner, "", {}), std::bad_alloc);
  EXPECT_FALSE(BrokerHoldsRights());
  EXPECT_THROW(Services::UpdateLabel(view, kOwner, "", kCustomLabelId, {}, "", ""), std::bad_alloc);
  EXPECT_FALSE(BrokerHoldsRights());
}

TEST_F(RemoteUserRights, AListingThatFailsInTheBrokerIsNoEmptyList) {
  const BrokerHandlerId handler = Publish();
  std::string owner;
  std::vector<UserRights> rights;
  int64_t expiry = 0;
  VELTRServicesRemote::ListUserIdsUDPRemote(handler, owner, rights, expiry);
  EXPECT_EQ(owner, kOwner);
  EXPECT_TRUE(rights.empty());
  // The number after the published one has no handler. The failure must not look like the empty
  // list that a handler without rights has just given.
  EXPECT_THROW(VELTRServicesRemote::ListUserIdsUDPRemote(handler + 1, owner, rights, expiry),
               BrokerFailure);
}

}  // namespace
}  // namespace veltr

// User-defined ("ad-hoc") permissions.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mipns/user_rights.h"

namespace veltr {

using UserRights = mipns::UserRights;

// The permissions that the user has just chosen, on their way from the dialog to a protection.
struct AdhocRightsStore {
  std::vector<UserRights> rights;
  mipns::Ticks expiry{0};  // since 1970-01-01 00:00 UTC; 0 for never

  void Clear() {
    rights.clear();
    expiry = {};
  }
};

// The one store of the process. [main thread]
AdhocRightsStore& GetAdhocRightsStore();

// Empties the store when its scope ends, however it ends, so that one document's permissions cannot
// protect the next.
class StAdhocRights {
 public:
  StAdhocRights() = default;
  StAdhocRights(const StAdhocRights&) = delete;
  StAdhocRights& operator=(const StAdhocRights&) = delete;
  ~StAdhocRights() { GetAdhocRightsStore().Clear(); }
};

// An expiry as it is shown and sent: whole seconds since 1970.
int64_t ExpiryInSeconds(mipns::Ticks expiry);

}  // namespace veltr

/*
 * Keeps the process's one permission store, and truncates expiries, so that 1.9 seconds gives 1.
 */
#include "model/user_rights.h"

#include <chrono>

namespace veltr {

AdhocRightsStore& GetAdhocRightsStore() {
  static AdhocRightsStore store;
  return store;
}

int64_t ExpiryInSeconds(mipns::Ticks expiry) {
  return std::chrono::duration_cast<std::chrono::seconds>(expiry).count();
}

}  // namespace veltr

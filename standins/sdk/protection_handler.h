#pragma once

#include <memory>
#include <string>

#include "platform/mipns/protection_handler.h"
#include "standins/sdk/license.h"
#include "standins/tenant/tenant.h"

namespace standin::sdk {

// The handler of an authenticated user for a licence, given both opened and sealed. Throws
// kNoRights or kExpired.
std::shared_ptr<mipns::ProtectionHandler> NewProtectionHandler(const Tenant& tenant,
                                                               const std::string& user,
                                                               License license, std::string sealed);

}  // namespace standin::sdk

// The tenant's file format.
#pragma once

#include <string>
#include <string_view>

#include "standins/tenant/tenant.h"

namespace standin {

std::string TenantToJson(const Tenant& tenant);

// Throws std::runtime_error for text that is no tenant, or a tenant that contradicts itself.
Tenant TenantFromJson(std::string_view text);

}  // namespace standin

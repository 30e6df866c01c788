// What a new tenant starts with.
#pragma once

#include "standins/tenant/tenant.h"

namespace standin {

inline constexpr char kTenantId[] = "7e4a4701-0000-4000-8000-000000000001";
inline constexpr char kAuthority[] =
    "https://login.example.com/7e4a4701-0000-4000-8000-000000000001";

inline constexpr char kOwner[] = "owner@example.com";
inline constexpr char kReader[] = "reader@example.com";
inline constexpr char kOutsider[] = "outsider@example.org";

// Everyone at example.com has VIEW and PRINT.
inline constexpr char kStaffTemplateId[] = "7e3b1a7e-0000-4000-8000-000000000001";
// The reader has VIEW.
inline constexpr char kSecretTemplateId[] = "7e3b1a7e-0000-4000-8000-000000000002";

// By rising sensitivity. Staff and Custom are the children of Confidential.
inline constexpr char kPublicLabelId[] = "1abe1000-0000-4000-8000-000000000001";
inline constexpr char kGeneralLabelId[] = "1abe1000-0000-4000-8000-000000000002";
inline constexpr char kConfidentialLabelId[] = "1abe1000-0000-4000-8000-000000000003";
inline constexpr char kStaffLabelId[] = "1abe1000-0000-4000-8000-000000000004";
inline constexpr char kCustomLabelId[] = "1abe1000-0000-4000-8000-000000000005";
inline constexpr char kSecretLabelId[] = "1abe1000-0000-4000-8000-000000000006";

Tenant DefaultTenant();

}  // namespace standin

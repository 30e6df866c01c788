// Authorities: the authorize URLs of identity providers. One may come from a document's licence,
// and so from anybody.
#pragma once

#include <string>
#include <string_view>

namespace veltr {

inline constexpr std::string_view kAuthorizePath = "/oauth2/authorize";

// ".../authorize" becomes ".../token/"; any other authority stays as it is.
std::string TokenUrlOf(std::string_view authority);

// True when both are http or https URLs with one scheme, host and port. A URL that two parsers
// might read differently has no origin at all, and equals none.
bool IsSameOrigin(std::string_view first, std::string_view second);

// An authority that serves every tenant.
bool IsCommonAuthority(std::string_view authority);

// The path segment in front of kAuthorizePath.
std::string_view TenantSegmentOf(std::string_view authority);

}  // namespace veltr

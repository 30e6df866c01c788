#pragma once

namespace veltr {

// Whether a SECURITY_DESCRIPTOR has a null DACL, or one with an inheritable entry that grants
// everyone all rights.
bool GrantsEveryoneAllRights(void* securityDescriptor);

}  // namespace veltr

#pragma once

#include <optional>
#include <string>

namespace veltr {

// In whose name, and with which policy engine, a service is asked.
struct Requester {
  std::string userId;
  std::string engineId;
};

// How every member of VELTRServices begins: logs its name and identifies the user, through the
// e-mail dialog if need be. Nothing when there is nobody.
std::optional<Requester> BeginRequest(const char* member, bool emailDialogFlag = true);

}  // namespace veltr

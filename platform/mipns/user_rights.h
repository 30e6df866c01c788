// Who may do what with protected content, and until when.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <vector>

namespace mipns {

// Every user gets every right. A user is an e-mail address, or "@domain" for all at that domain.
// Rights are names such as "VIEW" and "PRINT"; "OWNER" includes every other.
struct UserRights {
  std::vector<std::string> users;
  std::vector<std::string> rights;

  bool operator==(const UserRights&) const = default;
};

struct UserRoles {
  std::vector<std::string> users;
  std::vector<std::string> roles;
};

// Expiries count 100 ns ticks since 1970-01-01 00:00 UTC. As an expiry, TimePoint() means never.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

}  // namespace mipns

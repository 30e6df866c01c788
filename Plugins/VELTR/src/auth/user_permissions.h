// Between the user-defined-permissions dialog, which speaks of levels, and the SDK's usage rights.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/user_rights.h"
#include "platform/morvane/types.h"

namespace veltr::VELTRUtils {

std::vector<std::string> GetReadRights();
std::vector<std::string> GetChangeRights();
std::vector<std::string> GetFullControlRights();

// The rights of the last entry that lists the user; none when no entry does.
std::vector<std::string> GetRightsForUser(const std::vector<UserRights>& entries,
                                          std::string_view user);

struct UserRole {
  std::string user;
  std::string role;  // "READ", "CHANGE", "FULL CONTROL" or "CUSTOM"

  bool operator==(const UserRole&) const = default;
};

inline constexpr char kFullControlRole[] = "FULL CONTROL";

// Every user of every entry, in order. The flags tell whether the dialog's extra rights are ticked.
std::vector<UserRole> ClassifyUserRights(bool extract, bool print,
                                         const std::vector<UserRights>& entries);

enum class UdpFill {
  kCancelled,
  kFilled,
  // The answer cannot be carried out as the user meant it, as when its expiry is no date. The
  // operation has to fail: protecting without the expiry would grant more than they asked for.
  kMalformed,
};

// Replaces the store's content by the dialog's answer; only kFilled changes the store. A "Custom"
// user keeps the rights that the store held for them. `expiry` is "MM/DD/YYYY", empty or null.
UdpFill FillAdhocRightsFromUDP(AdhocRightsStore& store, const char* expiry, const QSBool* extract,
                               const QSBool* print, const char* const* users,
                               const char* const* levels, const int64_t* count,
                               const QSBool* confirmed);

// Asks `user` for the permissions. True when the store was filled.
bool ShowUDPDialog(AdhocRightsStore& store, const std::string& user);

}  // namespace veltr::VELTRUtils

// The member of VELTRServices that tells who may do what with a document.

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

#include "dispatch/services_dispatch.h"
#include "frontend/requester.h"
#include "frontend/services.h"
#include "model/user_rights.h"
#include "platform/os/system.h"

namespace veltr {
namespace {

using VELTRUtils::UserRole;

// Throws for a time that has no date: shown as none, it would be edited away.
std::string FormatDate(int64_t secondsSince1970) {
  const std::optional<std::tm> local = os::LocalTime(secondsSince1970);
  if (!local) throw std::out_of_range("The expiry has no date.");
  std::array<char, 80> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%m/%d/%Y", &*local)};
}

bool AllHave(const std::vector<UserRights>& entries, const char* right) {
  return std::all_of(entries.begin(), entries.end(), [&](const UserRights& entry) {
    return std::find(entry.rights.begin(), entry.rights.end(), right) != entry.rights.end();
  });
}

}  // namespace

std::optional<PermissionsListing> VELTRServices::ListUserIdsUDPCall(const VELTRSecurityData& data) {
  const auto who = BeginRequest("ListUserIdsUDPCall");
  if (!who) return std::nullopt;
  std::string owner;
  std::vector<UserRights> entries;
  int64_t expiry = 0;
  VELTRServicesDispatch::ListUserIdsUDP(data, owner, entries, expiry);

  PermissionsListing listing;
  listing.userId = who->userId;
  if (expiry != 0) listing.expiry = FormatDate(expiry);
  if (entries.empty()) return listing;

  listing.mayExtract = AllHave(entries, "EXTRACT");
  listing.mayPrint = AllHave(entries, "PRINT");
  std::vector<UserRole>& roles = listing.roles;
  roles = VELTRUtils::ClassifyUserRights(listing.mayExtract, listing.mayPrint, entries);
  // Whoever edits the permissions becomes the owner, so the present one needs an entry.
  const auto isOwner = [&](const UserRole& role) { return role.user == owner; };
  if (owner != who->userId && std::none_of(roles.begin(), roles.end(), isOwner)) {
    roles.push_back({owner, VELTRUtils::kFullControlRole});
  }
  for (UserRole& role : roles) {
    if (role.user == who->userId) role = {};
  }
  return listing;
}

}  // namespace veltr

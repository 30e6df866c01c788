/*
 * Translates between lists of rights and the levels that the host's permission dialog shows, and
 * takes the dialog's answer into the store. ClassifyUserRights goes from rights to roles;
 * FillAdhocRightsFromUDP goes back, grouping the users by level. ShowUDPDialog runs the dialog and
 * passes its answer on while the host's blocks are still alive. The store is replaced in one step
 * at the end, so a cancelled or malformed answer leaves it as it was.
 */
#include "auth/user_permissions.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>
#include <utility>

#include "base/text_lists.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/morv_view_user_interface.h"

namespace veltr::VELTRUtils {
namespace {

// What the dialog calls a level, what its caller calls it, and who holds it with which rights.
struct Level {
  std::string_view name;
  const char* role;
  // Levels fills in the rights and leaves the users empty; FillAdhocRightsFromUDP collects them
  // here and then moves the whole entry into the store.
  UserRights holders;
};

constexpr std::string_view kCustomLevel = "Custom";
constexpr char kCustomRole[] = "CUSTOM";

// The dialog's two check boxes add to the levels that lack those rights.
std::vector<Level> Levels(bool extract, bool print) {
  std::vector<std::string> read = GetReadRights();
  std::vector<std::string> change = GetChangeRights();
  if (print) {
    read.emplace_back("PRINT");
    change.emplace_back("PRINT");
  }
  // The change level has EXTRACT already. Adding it there again would break RoleOf, which counts
  // duplicates.
  if (extract) read.emplace_back("EXTRACT");
  return {{"Read", "READ", {{}, read}},
          {"Change", "CHANGE", {{}, change}},
          {"FullControl", kFullControlRole, {{}, GetFullControlRights()}}};
}

const char* RoleOf(const std::vector<std::string>& rights, const std::vector<Level>& levels) {
  for (const Level& level : levels) {
    const std::vector<std::string>& own = level.holders.rights;
    // The order of the rights does not matter, but their number does. {"PRINT", "VIEW"} is READ
    // while the print box is ticked; without the tick no level matches and it is CUSTOM.
    if (std::is_permutation(own.begin(), own.end(), rights.begin(), rights.end())) {
      return level.role;
    }
  }
  return kCustomRole;
}

// 0, which no field of a date is, for anything but a number from 1 to `maximum`.
unsigned DateField(std::string_view text, unsigned maximum) {
  unsigned value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // With a maximum of 12, "07" gives 7, while "13", "1x" and an empty text give 0.
  return error == std::errc() && end == last && value <= maximum ? value : 0;
}

// The local midnight that begins the day "MM/DD/YYYY". Nothing for what is no such day, and for a
// day up to the start of 1970, which would read as "never".
std::optional<mipns::Ticks> ParseExpiry(std::string_view text) {
  using std::chrono::day, std::chrono::month, std::chrono::year;
  const std::vector<std::string> fields = SplitString(text, "/");
  if (fields.size() != 3) return std::nullopt;
  const std::chrono::year_month_day date(year(static_cast<int>(DateField(fields[2], 9999))),
                                         month(DateField(fields[0], 12)),
                                         day(DateField(fields[1], 31)));
  // Refuses days such as 02/30, and any month or day that DateField turned into 0. A bad year
  // becomes the year 0, which is valid here and is caught by the last check instead.
  if (!date.ok()) return std::nullopt;

  std::tm midnight{};
  // std::tm counts years from 1900 and months from 0, so "03/15/2025" becomes 125, 2 and 15.
  midnight.tm_year = static_cast<int>((date.year() - year(1900)).count());
  midnight.tm_mon = static_cast<int>((date.month() - std::chrono::January).count());
  midnight.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  // Lets mktime find out whether daylight saving time applies on that day; a fixed 0 would shift
  // summer dates by an hour where it does.
  midnight.tm_isdst = -1;
  const std::chrono::seconds sinceEpoch(std::mktime(&midnight));
  // This also catches the -1 that mktime returns for a time it cannot represent.
  return sinceEpoch.count() > 0 ? std::optional<mipns::Ticks>(sinceEpoch) : std::nullopt;
}

// The answer of the host's dialog, whose blocks are ours to free.
struct DialogAnswer {
  DialogAnswer() = default;
  // A copy would free the same blocks a second time.
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;
  ~DialogAnswer() {
    HeapFreeIfSet(expiry);
    for (char** column : {users, levels}) {
      // The strings go before the array that holds their addresses. A column that the host never
      // set is skipped, whatever the count says.
      for (int64_t i = 0; column && i < count; ++i) HeapFreeIfSet(column[i]);
      HeapFreeIfSet(column);
    }
  }

  char* expiry = nullptr;
  QSBool extract = false;
  QSBool print = false;
  char** users = nullptr;
  char** levels = nullptr;
  int64_t count = 0;
  // Starts as false, so that a dialog that writes nothing counts as cancelled.
  QSBool confirmed = false;
};

}  // namespace

std::vector<std::string> GetReadRights() { return {"VIEW"}; }

std::vector<std::string> GetChangeRights() { return {"VIEW", "EXTRACT", "EDIT", "DOCEDIT"}; }

std::vector<std::string> GetFullControlRights() {
  return {"VIEW", "EXTRACT", "EDIT", "DOCEDIT", "OBJMODEL", "PRINT", "OWNER", "EXPORT"};
}

std::vector<std::string> GetRightsForUser(const std::vector<UserRights>& entries,
                                          std::string_view user) {
  // Searches from the back, so the last entry that names the user wins. A user in no entry gets an
  // empty list.
  const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const UserRights& entry) {
    return std::find(entry.users.begin(), entry.users.end(), user) != entry.users.end();
  });
  return last != entries.rend() ? last->rights : std::vector<std::string>();
}

std::vector<UserRole> ClassifyUserRights(bool extract, bool print,
                                         const std::vector<UserRights>& entries) {
  const std::vector<Level> levels = Levels(extract, print);
  std::vector<UserRole> roles;
  for (const UserRights& entry : entries) {
    const char* role = RoleOf(entry.rights, levels);
    for (const std::string& user : entry.users) roles.push_back({user, role});
  }
  return roles;
}

UdpFill FillAdhocRightsFromUDP(AdhocRightsStore& store, const char* expiry, const QSBool* extract,
                               const QSBool* print, const char* const* users,
                               const char* const* levels, const int64_t* count,
                               const QSBool* confirmed) {
  // Comes first because the other values need not be filled in after a cancelled dialog.
  if (!*confirmed) return UdpFill::kCancelled;
  // No text means no expiry and gives a default Ticks, whereas a text that is no valid day gives
  // nothing and ends the call on the next line.
  const std::optional<mipns::Ticks> end = expiry && *expiry ? ParseExpiry(expiry) : mipns::Ticks();
  if (!end) return UdpFill::kMalformed;

  std::vector<UserRights> entries;
  std::vector<Level> groups = Levels(*extract, *print);
  for (int64_t i = 0; i < *count; ++i) {
    if (!users[i] || !levels[i]) return UdpFill::kMalformed;
    if (levels[i] == kCustomLevel) {
      // The dialog names the custom level but not its rights, so they are taken from the store,
      // which must still hold the old entries at this point. A user not found there gets no
      // rights.
      entries.push_back({{users[i]}, GetRightsForUser(store.rights, users[i])});
    }
    for (Level& group : groups) {
      if (levels[i] == group.name) group.holders.users.emplace_back(users[i]);
    }
  }
  for (Level& group : groups) {
    if (!group.holders.users.empty()) entries.push_back(std::move(group.holders));
  }
  store = {std::move(entries), *end};
  return UdpFill::kFilled;
}

bool ShowUDPDialog(AdhocRightsStore& store, const std::string& user) {
  DialogAnswer answer;
  gMorvViewUserInterfaceHFT->accountDialogs.AskForPermissions(
      user.c_str(), user.c_str(), &answer.expiry, &answer.extract, &answer.print, &answer.users,
      &answer.levels, &answer.count, &answer.confirmed);
  // Everything kept is copied into strings of our own, so `answer` may free the host's blocks on
  // return.
  return FillAdhocRightsFromUDP(store, answer.expiry, &answer.extract, &answer.print, answer.users,
                                answer.levels, &answer.count,
                                &answer.confirmed) == UdpFill::kFilled;
}

}  // namespace veltr::VELTRUtils

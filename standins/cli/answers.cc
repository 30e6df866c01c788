/*
 * Checks what a user gives as an address, an expiry date or a grant, and throws UsageError with
 * the offending text when it does not fit. The checks keep no state, so they can be called in any
 * order. AddGrant also compares the new grant with those gathered so far, and appends it only
 * after every check has passed, so a failure leaves the list as it was.
 */
#include "standins/cli/answers.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

#include "standins/cli/arguments.h"
#include "standins/tenant/tenant.h"

namespace standin::cli {
namespace {

constexpr std::string_view kLevels[] = {"Read", "Change", "FullControl"};
// An expiry counts seconds from the start of 1970, and 0 means none.
constexpr int kFirstYear = 1971;

bool IsAddress(std::string_view email) {
  const auto isForeign = [](unsigned char c) {
    return c <= ' ' ||
           std::string_view("\"(),:;<>[\\]").find(static_cast<char>(c)) != std::string_view::npos;
  };
  // The count comes first because front and back must not be called on an empty string.
  return std::count(email.begin(), email.end(), '@') == 1 && email.front() != '@' &&
         email.back() != '@' && std::none_of(email.begin(), email.end(), isForeign);
}

bool IsDate(const std::string& date) {
  constexpr std::string_view kForm = "MM/DD/YYYY";
  const auto fits = [](unsigned char c, char form) {
    return form == '/' ? c == '/' : std::isdigit(c) != 0;
  };
  // Both ranges have an end, so a text of another length fails too. After this, each field is
  // known to start with digits, and stoi stops at the slash. The form alone would accept
  // 02/30/2024; the calendar check below rejects it.
  if (!std::equal(date.begin(), date.end(), kForm.begin(), kForm.end(), fits)) return false;
  const auto field = [&](char letter) { return std::stoi(date.substr(kForm.find(letter))); };
  return field('Y') >= kFirstYear && (std::chrono::year(field('Y')) / field('M') / field('D')).ok();
}

}  // namespace

void CheckAddress(const std::string& email) {
  if (!IsAddress(email)) throw UsageError("\"" + email + "\" is not an e-mail address");
}

void CheckDate(const std::string& date) {
  if (!IsDate(date)) {
    throw UsageError("\"" + date + "\" is not a date: expected a day after 1970, as MM/DD/YYYY");
  }
}

void AddGrant(std::vector<User::Grant>& grants, const std::string& text) {
  const size_t sign = text.rfind('=');
  const User::Grant grant = {text.substr(0, sign), text.substr(sign + 1)};
  if (sign == std::string::npos ||
      std::find(std::begin(kLevels), std::end(kLevels), grant.level) == std::end(kLevels)) {
    throw UsageError("\"" + text + "\" is not a grant: expected EMAIL=Read|Change|FullControl");
  }
  CheckAddress(grant.email);
  for (const User::Grant& earlier : grants) {
    if (IsSameAddress(earlier.email, grant.email)) {
      throw UsageError(grant.email + " has more than one grant");
    }
  }
  grants.push_back(grant);
}

}  // namespace standin::cli

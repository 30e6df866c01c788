// What a user may answer the host's dialogs with, in an option or on the terminal. The checks throw
// UsageError.
#pragma once

#include <string>
#include <vector>

#include "standins/host/account/user.h"

namespace standin::cli {

void CheckAddress(const std::string& email);
// "MM/DD/YYYY", and a day of the calendar.
void CheckDate(const std::string& date);
// "EMAIL=LEVEL", for someone who has no grant yet.
void AddGrant(std::vector<User::Grant>& grants, const std::string& text);

}  // namespace standin::cli

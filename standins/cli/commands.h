#pragma once

#include <string>

#include "standins/cli/arguments.h"

namespace standin::cli {

// Carries the command out in the running session, and answers what it has to print. When it throws,
// no file has been written.
std::string RunCommand(const Arguments& arguments);

}  // namespace standin::cli

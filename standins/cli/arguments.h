#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "standins/host/account/user.h"
#include "standins/host/core/preferences.h"

namespace standin::cli {

enum class Command { kLabels, kInfo, kLabel, kUnlabel, kSignOut };

// What is not given is empty.
struct Arguments {
  std::filesystem::path home;
  std::string user;
  bool sandbox = false;
  bool reader = false;
  std::map<std::string, Preferences::Value> preferences;

  Command command = Command::kLabels;
  bool json = false;
  std::filesystem::path file;
  std::filesystem::path out;
  std::string label;
  std::string justification;
  User::Permissions permissions;
};

struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Nothing when help was asked for, and has been printed. Throws UsageError.
std::optional<Arguments> ParseArguments(int count, const char* const* words);

}  // namespace standin::cli

#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "standins/host/core/preferences.h"

namespace standin::cli {

using PreferenceValues = std::map<std::string, Preferences::Value>;

// One JSON object, by "section/key"; a missing file is an empty one. Both throw std::runtime_error.
PreferenceValues ReadPreferences(const std::filesystem::path& file);
// Enters what differs between the two, and leaves the rest of the file as it is by now.
void SavePreferenceChanges(const std::filesystem::path& file, const PreferenceValues& before,
                           const PreferenceValues& after);

}  // namespace standin::cli

/*
 * Converts between a JSON object on disk and a map of typed preferences. Reading is strict: one
 * value of another kind fails the whole file. Saving loads the file again and enters only the keys
 * that differ between the two maps, so changes made to other keys in the meantime survive.
 */
#include "standins/cli/preference_file.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/os/private_file.h"

namespace standin::cli {
namespace {

using nlohmann::json;

json Load(const std::filesystem::path& file) {
  // Without exceptions, broken JSON yields a discarded value, which is no object either and so
  // meets the same error.
  json values = json::parse(os::ReadWholeFile(file).value_or("{}"), nullptr, false);
  if (!values.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
  return values;
}

}  // namespace

PreferenceValues ReadPreferences(const std::filesystem::path& file) {
  PreferenceValues values;
  const json saved = Load(file);
  for (const auto& [path, value] : saved.items()) {
    if (value.is_boolean()) {
      values[path] = value.get<bool>();
    } else if (value.is_string()) {
      values[path] = value.get<std::string>();
    } else if (value.is_number_integer() && value == value.get<int32_t>()) {
      // Reached only if the number survives the cut to 32 bits: 3000000000 would turn into
      // -1294967296, differs, and is refused.
      values[path] = value.get<int32_t>();
    } else {
      throw std::runtime_error(file.string() + ": " + path + " is no flag, integer or text");
    }
  }
  return values;
}

void SavePreferenceChanges(const std::filesystem::path& file, const PreferenceValues& before,
                           const PreferenceValues& after) {
  if (before == after) return;
  json saved = Load(file);
  for (const auto& [path, value] : before) {
    if (!after.contains(path)) saved.erase(path);
  }
  for (const auto& [path, value] : after) {
    if (before.contains(path) && before.at(path) == value) continue;
    saved[path] = std::visit([](const auto& typed) { return json(typed); }, value);
  }
  os::WritePrivateFile(file, saved.dump(2) + "\n");
}

}  // namespace standin::cli

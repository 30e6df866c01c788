#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standins/cli/arguments.h"
#include "standins/cli/preference_file.h"
#include "standins/host/host.h"
#include "standins/host/plugin.h"

namespace standin::cli {

// One run of the host, with the plug-in loaded and the dialogs answered from the arguments or, on a
// terminal, by the user. Failures are thrown as std::runtime_error.
class Session {
 public:
  explicit Session(const Arguments& arguments);

  // Keeps what the plug-in has changed, and nothing that only the arguments have set.
  void SavePreferences() const;

  // The alerts that have told the user something, rather than asked.
  static std::vector<std::string> Notices();

 private:
  Host host_;
  PreferenceValues initialPreferences_;
  std::optional<Plugin> plugin_;
};

}  // namespace standin::cli

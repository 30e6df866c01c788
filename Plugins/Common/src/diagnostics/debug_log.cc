#include "diagnostics/debug_log.h"

#include <string>

#include "files/c_files.h"
#include "files/module_paths.h"
#include "host/frame.h"
#include "prefs/pref_store.h"
#include "strings/time_text.h"

namespace veltr {
namespace {

char gLogPath[os::kMaxPath];  // Empty while there is no log.

void WriteLine(const char* mode, const std::string& text) {
  if (*gLogPath == 0) return;
  if (const UniqueCFile file = OpenFileC(gLogPath, mode)) {
    std::fputs((text + '\n').c_str(), file.get());
  }
}

}  // namespace

bool IsDebugLogEnabled() {
  QSBool enabled = false;
  TryHost([&] { PrefStoreGet(*PrefStoreNew("General"), "Debug", kPlainKey, "b", {&enabled}); });
  return enabled != 0;
}

void DebugLogStart() {
  if (IsDebugLogEnabled() && ModuleFolderFile(gLogPath, "VELTR.log")) {
    WriteLine("w", "*** Starting Log at " + CurrentTimeText());
  }
}

void DebugLogLine(const char* text) { WriteLine("a", text ? text : ""); }

void DebugLogClose() { WriteLine("a", "*** Closing Log at " + CurrentTimeText()); }

}  // namespace veltr

#include "base/log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "base/preferences.h"
#include "base/storage.h"
#include "platform/os/folders.h"
#include "strings/time_text.h"

namespace veltr {
namespace {

std::mutex gLogMutex;  // Keeps lines whole, and guards the path.
std::filesystem::path gLogFilePath;

void InitLogFilePath() {
  if (!gLogFilePath.empty()) return;
  std::string path = GetLocalStoragePath();
  AppendPathComponent(path, "veltrLog.txt");
  gLogFilePath = os::NativePath(path);
}

// All but printable ASCII becomes "\xNN": viewers break lines at some Unicode characters too.
std::string Escape(std::string_view message) {
  std::string escaped;
  for (const char character : message) {
    if (character >= ' ' && character <= '~') {
      escaped += character;
    } else {
      char code[sizeof("\\xNN")];
      std::snprintf(code, sizeof(code), "\\x%02X", static_cast<unsigned char>(character));
      escaped += code;
    }
  }
  return escaped;
}

}  // namespace

bool IsLoggingEnabled() {
  static const bool enabled = GetBoolPreference(kSettingsSection, "EnableLogging", false);
  return enabled;
}

void log_detail::AppendLine(std::string_view message) {
  const std::lock_guard lock(gLogMutex);
  InitLogFilePath();
  std::ofstream(gLogFilePath, std::ios::app) << CurrentTimeText() + "  " + Escape(message) + "\n";
}

}  // namespace veltr

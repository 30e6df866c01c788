#include "base/log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "base/preferences.h"
#include "base/storage.h"
#include "platform/os/folders.h"
#include "platform/os/system.h"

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

// As ctime writes it, whatever the host's locale and without ctime's shared buffer.
std::string Timestamp() {
  constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  constexpr int kFirstYear = 1900;
  const std::tm now = os::LocalTime(std::time(nullptr)).value();
  char text[80];
  std::snprintf(text, sizeof(text), "%s %s %2d %02d:%02d:%02d %d", kDays[now.tm_wday],
                kMonths[now.tm_mon], now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec,
                kFirstYear + now.tm_year);
  return text;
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
  std::ofstream(gLogFilePath, std::ios::app) << Timestamp() + "  " + Escape(message) + "\n";
}

}  // namespace veltr

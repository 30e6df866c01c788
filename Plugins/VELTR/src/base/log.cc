#include "base/log.h"

#include <utf8.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "base/preferences.h"
#include "base/storage.h"
#include "platform/os/folders.h"
#include "platform/os/private_file.h"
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

// Every line break that a viewer might honour: the controls, and the separators of Unicode.
bool MayBreakLine(uint32_t character) {
  constexpr uint32_t kFirstPrintable = 0x20;
  constexpr uint32_t kDelete = 0x7F;
  constexpr uint32_t kLastControl = 0x9F;
  constexpr uint32_t kLineSeparator = 0x2028;
  constexpr uint32_t kParagraphSeparator = 0x2029;
  return character < kFirstPrintable || (character >= kDelete && character <= kLastControl) ||
         character == kLineSeparator || character == kParagraphSeparator;
}

void AppendCodes(std::string& escaped, std::string_view bytes) {
  for (const char byte : bytes) {
    char code[sizeof("\\xNN")];
    std::snprintf(code, sizeof(code), "\\x%02X", static_cast<unsigned char>(byte));
    escaped += code;
  }
}

// What could break a line becomes "\xNN" for each of its bytes, and so does each byte that is no
// UTF-8, lest a viewer take the whole file for another encoding. The rest, a label's name in any
// script among it, is written as given.
std::string Escape(std::string_view message) {
  std::string escaped;
  const char* position = message.data();
  const char* const end = position + message.size();
  while (position != end) {
    for (const char* const invalid = utf8::find_invalid(position, end); position != invalid;) {
      const char* const start = position;
      const uint32_t character = utf8::unchecked::next(position);
      const std::string_view bytes(start, static_cast<size_t>(position - start));
      if (MayBreakLine(character)) {
        AppendCodes(escaped, bytes);
      } else {
        escaped += bytes;
      }
    }
    if (position == end) break;
    AppendCodes(escaped, {position, 1});
    ++position;
  }
  return escaped;
}

}  // namespace

bool IsLoggingEnabled() {
  static const bool enabled = GetBoolPreference(kSettingsSection, "EnableLogging", false);
  return enabled;
}

// One write a line, for the host's processes share the log. A line that cannot be written at once
// is lost: the caller may be the host's window, and must not wait for a log.
void log_detail::AppendLine(std::string_view message) {
  const std::string text = Escape(message);
  const std::lock_guard lock(gLogMutex);
  InitLogFilePath();
  std::string line = CurrentTimeText() + "  " + text;
  line += os::TextLineEnd();
  os::AppendToPrivateFile(gLogFilePath, line);
}

}  // namespace veltr

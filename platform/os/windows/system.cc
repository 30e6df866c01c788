#include "platform/os/system.h"

#include <windows.h>

#include <utf8.h>

namespace os {
namespace {

std::wstring Widen(const std::string& text) {
  std::wstring wide;
  utf8::utf8to16(text.begin(), text.end(), std::back_inserter(wide));
  return wide;
}

}  // namespace

uint32_t CurrentProcessId() { return GetCurrentProcessId(); }

uint32_t CurrentThreadId() { return GetCurrentThreadId(); }

uint32_t TickCount() { return GetTickCount(); }

std::optional<std::tm> LocalTime(std::time_t time) {
  std::tm fields{};
  return localtime_s(&fields, &time) == 0 ? std::optional(fields) : std::nullopt;
}

std::optional<std::tm> UniversalTime(std::time_t time) {
  std::tm fields{};
  return gmtime_s(&fields, &time) == 0 ? std::optional(fields) : std::nullopt;
}

std::optional<std::string> ReadEnvironment(const char* name) {
  const std::wstring wideName = Widen(name);
  const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring wide(size, L'\0');
  wide.resize(GetEnvironmentVariableW(wideName.c_str(), wide.data(), size));
  std::string value;
  utf8::utf16to8(wide.begin(), wide.end(), std::back_inserter(value));
  return value;
}

void WriteEnvironment(const char* name, const std::string& value) {
  SetEnvironmentVariableW(Widen(name).c_str(), Widen(value).c_str());
}

void SetLastErrorCode(uint32_t code) { SetLastError(code); }

void WriteDebuggerOutput(const char* text) { OutputDebugStringA(text); }

void BreakIntoDebugger() { DebugBreak(); }

bool DispatchPendingMessage() {
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return true;
  // A loop nested in the host's must not swallow its quit: Windows wants such a loop to stop and
  // post the quit again.
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return true;
}

}  // namespace os

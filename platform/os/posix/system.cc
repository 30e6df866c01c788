#include "platform/os/system.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace os {

uint32_t CurrentProcessId() { return static_cast<uint32_t>(getpid()); }

uint32_t CurrentThreadId() { return static_cast<uint32_t>(gettid()); }

uint32_t TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(now / std::chrono::milliseconds(1));
}

std::optional<std::tm> LocalTime(std::time_t time) {
  std::tm fields{};
  return localtime_r(&time, &fields) ? std::optional(fields) : std::nullopt;
}

std::optional<std::tm> UniversalTime(std::time_t time) {
  std::tm fields{};
  return gmtime_r(&time, &fields) ? std::optional(fields) : std::nullopt;
}

std::optional<std::string> ReadEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void WriteEnvironment(const char* name, const std::string& value) {
  setenv(name, value.c_str(), /*replace=*/1);
}

void SetLastErrorCode(uint32_t code) { errno = static_cast<int>(code); }

void WriteDebuggerOutput(const char* text) { std::fprintf(stderr, "%s\n", text); }

void BreakIntoDebugger() { std::raise(SIGTRAP); }

bool DispatchPendingMessage() { return true; }

}  // namespace os

// The process, its threads, its environment and its clocks.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace os {

uint32_t CurrentProcessId();
uint32_t CurrentThreadId();

// Milliseconds since some start; wraps around.
uint32_t TickCount();

// Thread-safe localtime and gmtime; nothing for a time that cannot be broken down.
std::optional<std::tm> LocalTime(std::time_t time);
std::optional<std::tm> UniversalTime(std::time_t time);

// Values are UTF-8. Every module of the process sees a write, and child processes inherit it.
std::optional<std::string> ReadEnvironment(const char* name);
void WriteEnvironment(const char* name, const std::string& value);

// Sets this thread's last-error code; errno on Linux.
void SetLastErrorCode(uint32_t code);

// Goes to an attached debugger on Windows, and to standard error on Linux.
void WriteDebuggerOutput(const char* text);
// Ends a process that has no debugger.
void BreakIntoDebugger();

// Dispatches one pending window message of this thread, if there is one. False once the thread has
// been told to quit: the quit is posted again, with its code, for the loop that waits for it, and
// the caller stops pumping. Linux has no messages, and answers true.
bool DispatchPendingMessage();

}  // namespace os

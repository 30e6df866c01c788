// Paths as single-byte text with backslashes: in the ANSI code page on Windows, and in the file
// system's own bytes on Linux.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/os/module.h"

namespace os {

// The longest one, with its terminator.
inline constexpr size_t kMaxPath = 260;

// Empty when the system does not tell, or when it is too long.
std::string NarrowModulePath(ModuleHandle module);

// The path as this system's C runtime takes it.
std::string RuntimePath(std::string_view path);

// Linux has only one code page, so that both leave the text as it is there.
std::string OemToAnsiText(std::string text);
std::string AnsiToOemText(std::string text);

}  // namespace os

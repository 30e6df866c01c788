// The C runtime's invalid-parameter handler. Linux has no such thing, so one is kept here.
#pragma once

#include <cstdint>

namespace os {

using InvalidParameterHandler = void (*)(const wchar_t* message, const wchar_t* function,
                                         const wchar_t* file, uint32_t line, uintptr_t reserved);

// The handler stays until the next call. Null installs one that returns at once.
void InstallInvalidParameterHandler(InvalidParameterHandler handler);

// Sets errno and calls the installed handler, with null arguments as a release runtime does.
void ReportInvalidParameter(int error);

}  // namespace os

// Paths beside the plug-in's own file.
#pragma once

#include <span>

#include "host/handles.h"
#include "platform/os/narrow_paths.h"

namespace veltr {

// The plug-in's folder, a backslash and `name`, which may be null. False, and empty text, when the
// folder is unknown or the path does not fit.
bool ModuleFolderPath(std::span<char, os::kMaxPath> out, const char* name);
// The same, with the folder taken to be in the OEM code page.
bool ModuleFolderFile(std::span<char> out, const char* name);

// The plug-in's file in the host's default file system; null when it is unknown.
UniquePath ModulePathAsHostPath();

}  // namespace veltr

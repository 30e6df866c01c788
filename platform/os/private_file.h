// Small files that only the user can read, and that other processes see whole or not at all.
// Failures are thrown as std::system_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// Nothing when there is no such file. Safe beside a replacement that is under way.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

enum class IfPresent { kReplace, kKeep };

// Writes beside the file and renames, making the folder when it is missing. With kKeep, the first
// of several writers wins.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content,
                      IfPresent ifPresent = IfPresent::kReplace);

// Adds `content` at the end in one write, so that what several processes append never interleaves.
// A missing file is made, for the user alone; its folder must exist. It never keeps its caller
// long: a file that cannot be opened at once fails, and so does one that other writers keep busy
// for more than a moment.
void AppendToPrivateFile(const std::filesystem::path& file, std::string_view content);

// How a line of a text file ends on this system: CR LF on Windows, LF on Linux.
std::string_view TextLineEnd();

}  // namespace os

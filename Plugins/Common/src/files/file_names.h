// Windows paths as single-byte text.
//
// A path that is cut short names something else. So a function that fills a buffer gives all of its
// result, or else false and empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace veltr {

bool StorePath(std::string_view path, std::span<char> out);

// Null is a piece that is missing.
struct FileNamePieces {
  const char* folder = nullptr;
  const char* name = nullptr;
  const char* extension = nullptr;
};

// Cuts `path` at its last backslash and at the last dot behind that, and points into it.
FileNamePieces SplitFileName(char* path);

// "folder\name.extension", with the template's piece for each that is null. The dot is always
// there.
bool ComposeFileName(const char* templatePath, const char* folder, const char* name,
                     const char* extension, std::span<char> out);

bool IsFileNameChar(char c);
// Whether a relative path with slashes, or a path with a drive and backslashes, has 8.3 names only.
bool IsShortPathSlash(std::string_view path);
bool IsShortPathBackslash(std::string_view path);

enum class BackslashSearch : int32_t { kLastBefore = 0, kFirstFrom = 1, kAt = 2 };

// The index behind the backslash, or 0 when there is none; for kAt, 1 or 0.
size_t FindBackslash(std::string_view path, size_t position, BackslashSearch search);

// The way from a folder to a path on the same drive, which begins with "." or "..". Names are
// compared without regard to case. False when `to` lies above the folder.
bool RelativePathBetween(std::string_view fromFolder, std::string_view to, std::span<char> out);
// The reverse. False when the way leads above the drive.
bool ApplyRelativePath(std::string_view baseFolder, std::string_view relative, std::span<char> out);

}  // namespace veltr

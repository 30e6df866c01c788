// Streams of the C runtime. See win/c_runtime.h for its folders.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

namespace veltr {

struct CFileCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using UniqueCFile = std::unique_ptr<std::FILE, CFileCloser>;

// Whether the C runtime may be handed the path: it is not null, and not too long.
bool IsUsablePath(const char* path);

// Null when it cannot be opened.
UniqueCFile OpenFileC(const char* path, const char* mode);

// At most 2049 characters. False when they could not be written.
bool FilePrintf(std::FILE* stream, const char* format, ...);

// Reads on to the marker `start`, and takes what lies between it and the marker `end`, or as much
// of that as fits. White space within a marker is passed over, and a byte FF ends the stream. False
// when the stream ends first, and for a marker in UTF-16.
bool ReadDelimited(std::FILE* stream, std::string_view start, std::string_view end,
                   std::span<char> out);

}  // namespace veltr

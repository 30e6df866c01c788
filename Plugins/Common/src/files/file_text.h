// The lines of a host file, and the text of a path, as encoded text. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/morvane/types.h"
#include "text/encoded_text.h"

namespace veltr {

// Reads on from where the file stands.
struct LineReader {
  static constexpr int32_t kBufferSize = 4096;

  // The bytes read; -1 at the end of the file and after a host error.
  int32_t Fill();
  // Consumes one byte.
  std::optional<char> Next();

  QSFile file = nullptr;
  uint32_t position = 0;  // Of the next byte.
  std::array<char, kBufferSize> buffer{};
  int32_t count = kBufferSize;
  int32_t index = kBufferSize;
  bool atEnd = false;
  bool failed = false;  // It was a host error that ended the reading.
};

// The first line from `position` on that is not empty, in the host's encoding. Answers the position
// behind its line end; -1, and no text, when there is none or the file cannot be read.
int32_t ReadTextLine(QSFile file, EncodedTextString* line, uint32_t position);

// In UTF-16 when the file system supports it, else in the host's encoding.
void PathToText(QSPath path, QSFileSystem fileSystem, EncodedTextString* text);

}  // namespace veltr

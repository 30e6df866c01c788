#include "files/file_text.h"

#include <string>

#include "files/host_path.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"

namespace veltr {
namespace {

bool IsLineEnd(char byte) { return byte == '\n' || byte == '\r'; }

}  // namespace

int32_t LineReader::Fill() {
  index = 0;
  if (atEnd) return -1;
  int32_t read = 0;
  failed = !TryHost([&] { read = gMorvSupportHFT->files.Read(file, buffer.data(), count); });
  atEnd = read != count;
  if (read <= 0) return -1;
  return count = read;
}

std::optional<char> LineReader::Next() {
  if (index == count && Fill() < 0) {
    index = count;  // What the buffer holds has been consumed already.
    return std::nullopt;
  }
  ++position;
  return buffer[index++];
}

int32_t ReadTextLine(QSFile file, EncodedTextString* line, uint32_t position) {
  EncodedTextString::SetBytes(line, nullptr, TextTag::kHost);
  if (!TryHost([&] { gMorvSupportHFT->files.Seek(file, position); })) return -1;

  LineReader reader{file, position};
  std::optional<char> byte = reader.Next();
  while (byte && IsLineEnd(*byte)) byte = reader.Next();
  std::string bytes;
  for (; byte && !IsLineEnd(*byte); byte = reader.Next()) bytes += *byte;
  if (bytes.empty() || reader.failed) return -1;

  EncodedTextString::SetSizedBytes(line, bytes.data(), TextTag::kHost,
                                   static_cast<int32_t>(bytes.size()));
  return static_cast<int32_t>(reader.position);
}

void PathToText(QSPath path, QSFileSystem fileSystem, EncodedTextString* text) {
  const CHostPath source(fileSystem, path);
  if (gMorvSupportHFT->fileSystems.SupportsUnicode(source.FileSystem())) {
    EncodedTextString::SetHostUTF16(text, source.UnicodeString().c_str(), 0);
  } else {
    EncodedTextString::SetBytes(text, source.CString().c_str(), TextTag::kHost);
  }
}

}  // namespace veltr

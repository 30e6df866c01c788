#include "files/host_file.h"

#include <array>
#include <cstring>
#include <limits>

#include "host/frame.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/morv_support.h"
#include "strings/dual_string.h"

namespace veltr {
namespace {

constexpr int32_t kCopyBlockSize = 512;
constexpr int32_t kHeaderSize = 1024;

const FileOps& Files() { return gMorvSupportHFT->files; }

FileError TryOpen(UniqueFile& file, const CHostPath& path, uint16_t mode) {
  file.reset();
  if (!path.Path()) return kFileErrNotFound;
  QSFile opened = nullptr;
  const FileError error = Files().Open(path.FileSystem(), path.Path(), mode, &opened);
  file.reset(opened);
  return error;
}

}  // namespace

void OpenHostFile(UniqueFile& file, const CHostPath& path, uint16_t mode) {
  const FileError error = TryOpen(file, path, mode);
  if (!file && error != kFileOk) RaiseHostError(kHostErrFile | error);
}

FileError CloseAndRemoveFile(UniqueFile& file, const CHostPath& path) {
  CloseHostFile(file);
  return path.Remove();
}

FileError CloseAndSetFileInfo(UniqueFile& file, const CHostPath& path, uint32_t modifiedHigh,
                              uint32_t modifiedLow) {
  CloseHostFile(file);
  return path.SetInfoValues(modifiedHigh, modifiedLow);
}

void SeekHostFile(const UniqueFile& file, uint32_t position) {
  Files().Seek(file.get(), position);
  if (position > Files().GetLength(file.get())) RaiseHostError(kHostErrFile | kFileErrEndOfFile);
}

int32_t AppendLineToFile(const UniqueFile& file, const char* text) {
  if (!text) text = "";
  const HeapPtr<char> line(static_cast<char*>(HeapAllocZeroed(1, DualStrLen(text) + 2)));
  if (!line) return 0;
  DualStrCpy(line.get(), text);
  // In UTF-16, such a byte may be half of any character.
  if (!IsMarked(text)) TrimTrailingNewlines(line.get());
  const int32_t size = DualStrLen(line.get()) + 1;
  line.get()[size - 1] = '\n';

  const uint32_t end = Files().GetLength(file.get());
  if (end > std::numeric_limits<uint32_t>::max() - size) return 0;
  Files().Seek(file.get(), end);
  const int32_t written = Files().Write(file.get(), line.get(), size);
  if (written == size) return size;
  if (written > 0) Files().SetLength(file.get(), end);
  return 0;
}

void TrimTrailingNewlines(char* text) {
  for (size_t length = text ? std::strlen(text) : 0; length > 1; --length) {
    char& last = text[length - 1];
    if (last != '\r' && last != '\n') return;
    last = 0;
  }
}

bool CopyFileContents(const UniqueFile& source, const UniqueFile& target) {
  if (!source || !target || PathsEqual(HostFilePath(source), HostFilePath(target))) return false;
  SeekHostFile(source, 0);
  SeekHostFile(target, 0);
  Files().SetLength(target.get(), 0);

  std::array<char, kCopyBlockSize> block{};
  for (int32_t count = kCopyBlockSize; count == kCopyBlockSize;) {
    count = Files().Read(source.get(), block.data(), kCopyBlockSize);
    if (count > 0 && Files().Write(target.get(), block.data(), count) < count) return false;
  }
  return Files().GetLength(source.get()) == Files().GetLength(target.get());
}

bool IsPdfOrFdfFile(const CHostPath& path, bool checkContent, AcceptedFiles accepted) {
  const bool pdf = accepted == AcceptedFiles::kPdf || accepted == AcceptedFiles::kPdfAndFdf;
  const bool fdf = accepted == AcceptedFiles::kFdf || accepted == AcceptedFiles::kPdfAndFdf;
  if (!checkContent) {
    const std::string extension = path.Extension();
    return (pdf && DualStrICmp(extension.c_str(), "pdf") == 0) ||
           (fdf && DualStrICmp(extension.c_str(), "fdf") == 0);
  }

  UniqueFile file;
  if (!path.IsFile() || TryOpen(file, path, kFileRead) != kFileOk) return false;
  std::array<char, kHeaderSize> bytes{};
  const int32_t count = Files().Read(file.get(), bytes.data(), kHeaderSize);
  const auto has = [&](const char* header) {
    return count > 0 && gCoreToolHFT->files.HasHeader(bytes.data(), count, header);
  };
  return (pdf && has(nullptr)) || (fdf && has("%FDF-"));
}

}  // namespace veltr

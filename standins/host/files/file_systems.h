// The host's file systems. All of them lie over the real one, and differ in what they claim to be.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "platform/morvane/file_system.h"
#include "standins/host/facility.h"

struct QSPathRec {
  QSFileSystem fileSystem;
  std::filesystem::path native;
};

struct QSPathFormRec {
  std::string bytes;
  std::u16string units;  // When there are no bytes.
};

struct QSFileRec {
  QSPathRec path;
  std::unique_ptr<std::streambuf> content;  // Null in a document's file.
  bool writable = false;
  uint32_t position = 0;
};

struct QSIterationRec {
  QSFileSystem fileSystem;
  std::vector<std::filesystem::path> pending;  // The next one last.
};

namespace standin {

struct FileSystem : QSFileSystemRec {
  std::string name;
  bool supportsUnicode = true;
};

class FileSystems : public Facility<FileSystems> {
 public:
  // With an empty name it has no name procedure.
  FileSystem* Mount(const std::string& name);

  // For the plug-in, which releases it. Null for an empty path.
  QSPath Lend(QSFileSystem fileSystem, std::filesystem::path native);

 private:
  std::deque<FileSystem> mounted_;

 public:
  FileSystem* const standard = Mount("Native");
  FileSystem* const unicode = Mount("Unicode");
  FileSystem* temporary = nullptr;

  Loans<QSPathRec> paths;
  Loans<QSPathFormRec> forms;
  Loans<QSFileRec> files;
  Loans<QSIterationRec> iterations;
};

// Throws HostError unless `path` is a live path of that file system.
const std::filesystem::path& NativeOf(QSFileSystem fileSystem, QSPath path);

FileError ToFileError(const std::error_code& error);

extern const FileSystemOps kFileSystemOps;

}  // namespace standin

#include "standins/host/files/file_systems.h"

#include "standins/host/core/atoms.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

const FileSystem& Mounted(QSFileSystem handle) {
  if (!handle) throw HostError(kHostErrBadParameter);
  return *static_cast<const FileSystem*>(handle);
}

namespace file_systems {

constexpr char kName[] = "fileSystems";

QSAtom GetName(QSFileSystem self) { return Atoms::Get().Intern(Mounted(self).name); }

QSBool ArePathsEqual(QSFileSystem self, QSPath a, QSPath b) {
  const std::filesystem::path& first = NativeOf(self, a);
  const std::filesystem::path& second = NativeOf(self, b);
  std::error_code missing;
  return first.lexically_normal() == second.lexically_normal() ||
         std::filesystem::equivalent(first, second, missing);
}

QSFileSystem GetDefault() { return FileSystems::Get().standard; }
QSFileSystem GetUnicode() { return FileSystems::Get().unicode; }
QSFileSystem GetTemporary() { return FileSystems::Get().temporary; }

QSFileSystem FindFor(QSAtom representation, const void* /*data*/) {
  return Atoms::Get().NameOf(representation) == kPathAsUnicode ? GetUnicode() : GetDefault();
}

QSBool SupportsUnicode(QSFileSystem fileSystem) { return Mounted(fileSystem).supportsUnicode; }

}  // namespace file_systems
}  // namespace

constinit const FileSystemOps kFileSystemOps = {
    ENTRY(file_systems, GetDefault),      ENTRY(file_systems, GetUnicode),
    ENTRY(file_systems, GetTemporary),    ENTRY(file_systems, FindFor),
    ENTRY(file_systems, SupportsUnicode),
};

FileSystem* FileSystems::Mount(const std::string& name) {
  QSFileSystemRec procs = {ENTRY(file_systems, GetName), ENTRY(file_systems, ArePathsEqual)};
  if (name.empty()) procs.GetName = nullptr;
  return &mounted_.emplace_back(FileSystem{procs, name});
}

QSPath FileSystems::Lend(QSFileSystem fileSystem, std::filesystem::path native) {
  if (!fileSystem) throw HostError(kHostErrBadParameter);
  if (native.empty()) return nullptr;
  Gate::Get().Allocate();
  return paths.Lend(std::make_unique<QSPathRec>(QSPathRec{fileSystem, std::move(native)}));
}

const std::filesystem::path& NativeOf(QSFileSystem fileSystem, QSPath path) {
  if (!FileSystems::Get().paths.Holds(path) || path->fileSystem != fileSystem) {
    throw HostError(kHostErrBadParameter);
  }
  return path->native;
}

FileError ToFileError(const std::error_code& error) {
  if (!error) return kFileOk;
  return error == std::errc::no_such_file_or_directory ? kFileErrNotFound : kFileErrGeneral;
}

}  // namespace standin

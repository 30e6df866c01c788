/*
 * Carries out the file operations that plug-ins call, in three tables: for items, for folder
 * listings and for open files. Paths are resolved by NativeOf, and system errors become file
 * errors, returned where the entry's type allows and thrown elsewhere. Listings and open files are
 * lent out through FileSystems: Begin and Open lend them, End and Close take them back, and the
 * calls between check the handle first.
 */
#include "standins/host/files/disk.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>

#include "standins/host/files/file_systems.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using std::chrono::file_clock;

void ThrowIf(const std::error_code& error) {
  if (error) throw HostError(kHostErrFile | ToFileError(error));
}

// The caller's status decides how links are seen: GetInfo follows them, while a folder listing
// describes the link itself, as kOther. Length and time keep their defaults where the system
// cannot tell them.
ItemInfo Describe(const fs::path& path, fs::file_status status) {
  ItemInfo info;
  info.valid = fs::exists(status);
  info.kind = fs::is_regular_file(status) ? ItemKind::kFile
              : fs::is_directory(status)  ? ItemKind::kFolder
                                          : ItemKind::kOther;
  // The owner's write permission alone decides, which is also the one that SetAttributes gives
  // back.
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) {
    info.attributes = kItemReadOnly;
  }
  std::error_code error;
  if (const uintmax_t length = fs::file_size(path, error); !error) info.length = length;
  if (const fs::file_time_type time = fs::last_write_time(path, error); !error) {
    const auto sinceEpoch = file_clock::to_sys(time).time_since_epoch();
    info.modified = std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
  }
  return info;
}

FileError Remove(const fs::path& path, bool folder) {
  std::error_code error;
  // A link is judged as itself, so one that leads to a folder is removed as a file and the folder
  // stays.
  const fs::file_status status = fs::symlink_status(path, error);
  if (!fs::exists(status)) return kFileErrNotFound;
  if (fs::is_directory(status) != folder) return kFileErrGeneral;
  // The system refuses a folder that is not empty, and that error is passed on.
  fs::remove(path, error);
  return ToFileError(error);
}

namespace items {

constexpr char kName[] = "items";

FileError GetInfo(QSFileSystem fileSystem, QSPath path, ItemInfo* info) {
  // The caller has to fill in the size beforehand. It shows that both sides mean the same
  // structure.
  if (info->size != sizeof(ItemInfo)) throw HostError(kHostErrBadParameter);
  const fs::path& native = NativeOf(fileSystem, path);
  std::error_code error;
  *info = Describe(native, fs::status(native, error));
  return ToFileError(error);
}

FileError SetModified(QSFileSystem fileSystem, QSPath path, uint32_t high, uint32_t low) {
  using std::chrono::seconds;
  // The high half is widened before the shift, which would be undefined on 32 bits. High 1 and low
  // 0 make 4294967296 seconds. With the top bit set the value turns negative and is refused below.
  const seconds time(static_cast<int64_t>(uint64_t{high} << 32 | low));
  // The file clock counts nanoseconds, and so spans a few centuries only.
  if (time < seconds::zero() || time > std::chrono::floor<seconds>(file_clock::duration::max())) {
    return kFileErrGeneral;
  }
  std::error_code error;
  fs::last_write_time(NativeOf(fileSystem, path),
                      file_clock::from_sys(std::chrono::sys_seconds(time)), error);
  return ToFileError(error);
}

FileError SetAttributes(QSFileSystem fileSystem, QSPath path, uint32_t attributes, uint32_t mask) {
  constexpr auto kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const fs::path& native = NativeOf(fileSystem, path);
  std::error_code error;
  // The mask says which attributes to touch. Outside it nothing changes, and the answer is
  // success. Read-only takes the write permission from everyone, but clearing it gives it back to
  // the owner only.
  if ((attributes & mask & kItemReadOnly) != 0) {
    fs::permissions(native, kAnyWrite, fs::perm_options::remove, error);
  } else if ((mask & kItemReadOnly) != 0) {
    fs::permissions(native, fs::perms::owner_write, fs::perm_options::add, error);
  }
  return ToFileError(error);
}

FileError MakeFolder(QSFileSystem fileSystem, QSPath path, QSBool withParents) {
  const fs::path& native = NativeOf(fileSystem, path);
  std::error_code error;
  const bool made =
      withParents ? fs::create_directories(native, error) : fs::create_directory(native, error);
  // Creating a folder that exists already gives false without an error, and that must not pass for
  // success.
  return made || error ? ToFileError(error) : kFileErrGeneral;
}

FileError RemoveFile(QSFileSystem fileSystem, QSPath path) {
  return Remove(NativeOf(fileSystem, path), /*folder=*/false);
}

FileError RemoveFolder(QSFileSystem fileSystem, QSPath path) {
  return Remove(NativeOf(fileSystem, path), /*folder=*/true);
}

}  // namespace items

namespace folders {

constexpr char kName[] = "folders";

// Takes the next path off the back of the list, and lends the plug-in a path of its own. At the
// end it answers false and leaves both outputs untouched.
bool Step(QSIterationRec& iteration, ItemInfo* info, QSPath* item) {
  if (iteration.pending.empty()) return false;
  const fs::path& path = iteration.pending.back();
  std::error_code error;
  *info = Describe(path, fs::symlink_status(path, error));
  *item = FileSystems::Get().Lend(iteration.fileSystem, path);
  // Last, because `path` refers to this element.
  iteration.pending.pop_back();
  return true;
}

QSIteration Begin(QSFileSystem fileSystem, QSPath folder, ItemInfo* info, QSPath* item) {
  auto iteration = std::make_unique<QSIterationRec>(QSIterationRec{fileSystem, {}});
  std::error_code error;
  // The whole folder is listed before the first item is handed out, so the plug-in may remove
  // items while it iterates.
  for (fs::directory_iterator entry(NativeOf(fileSystem, folder), error), end; entry != end;) {
    iteration->pending.push_back(entry->path());
    entry.increment(error);
    // A failed increment makes the iterator equal to the end. Unchecked, a partial list would pass
    // for a complete one.
    ThrowIf(error);
  }
  // Descending, because Step takes from the back: b, a, c is kept as c, b, a and handed out as a,
  // b, c.
  std::sort(iteration->pending.begin(), iteration->pending.end(), std::greater());
  // An empty folder gives null and lends nothing, so there is no iteration to end.
  if (!Step(*iteration, info, item)) return nullptr;
  return FileSystems::Get().iterations.Lend(std::move(iteration));
}

QSBool Next(QSIteration iteration, ItemInfo* info, QSPath* item) {
  if (!FileSystems::Get().iterations.Holds(iteration)) throw HostError(kHostErrBadParameter);
  return Step(*iteration, info, item);
}

void End(QSIteration iteration) { FileSystems::Get().iterations.TakeBack(iteration); }

}  // namespace folders

namespace files {

constexpr char kName[] = "files";

// Accepts only files lent by Open. The handle that a document gives for its own file is not among
// them, so it cannot be read or written here.
QSFileRec& Opened(QSFile file) {
  if (!FileSystems::Get().files.Holds(file)) throw HostError(kHostErrBadParameter);
  return *file;
}

// Runs `transfer` on the content, at the file's position, and moves that on by what it answers.
template <typename Transfer>
int32_t Move(QSFileRec& file, Transfer transfer) {
  try {
    // The position is kept in the record and set before each transfer. That also provides the seek
    // that a filebuf needs between reading and writing.
    if (file.content->pubseekpos(file.position) != std::streampos(-1)) {
      const auto moved = static_cast<int32_t>(transfer(*file.content));
      // Moves on by what was really transferred: with 5 bytes left at position 10, a read of 8
      // answers 5 and the position becomes 15.
      file.position += moved;
      return moved;
    }
  } catch (const std::ios::failure&) {
    // Raised below.
  }
  throw HostError(kHostErrFile | kFileErrGeneral);
}

FileError Open(QSFileSystem fileSystem, QSPath path, uint16_t mode, QSFile* file) {
  const fs::path& native = NativeOf(fileSystem, path);
  std::ios::openmode flags = std::ios::binary | std::ios::in;
  if ((mode & kFileWrite) != 0) flags |= std::ios::out;
  // Without kFileCreate the file must exist. With it, kFileWrite is needed as well, since a
  // filebuf refuses to truncate what it opens only for reading.
  if ((mode & kFileCreate) != 0) flags |= std::ios::trunc;

  Gate::Get().Allocate();
  auto content = std::make_unique<std::filebuf>();
  // Before opening, so that the file is unbuffered from the start. SetLength works on the path,
  // and buffered bytes would not have reached the file by then.
  content->pubsetbuf(nullptr, 0);
  std::error_code error;
  // A folder is ruled out first, because some systems let one be opened for reading. The filebuf
  // gives no cause for its failure, hence the general error.
  if (fs::is_directory(native, error) || !content->open(native, flags)) {
    return error ? ToFileError(error) : kFileErrGeneral;
  }
  *file = FileSystems::Get().files.Lend(
      std::make_unique<QSFileRec>(QSFileRec{*path, std::move(content), (mode & kFileWrite) != 0}));
  return kFileOk;
}

void Close(QSFile file) { FileSystems::Get().files.TakeBack(file); }

int32_t Read(QSFile file, char* buffer, int32_t count) {
  return Move(Opened(file), [&](std::streambuf& content) { return content.sgetn(buffer, count); });
}

int32_t Write(QSFile file, const char* bytes, int32_t count) {
  return Move(Opened(file), [&](std::streambuf& content) { return content.sputn(bytes, count); });
}

// Only noted here. A position past the end shows at the next transfer.
void Seek(QSFile file, uint32_t position) { Opened(file).position = position; }

uint32_t GetLength(QSFile file) {
  // This moves the filebuf but not the record's position, so the next transfer is unaffected.
  // Lengths above 4294967295 do not fit the answer and are raised.
  const std::streamoff length = Opened(file).content->pubseekoff(0, std::ios::end);
  if (length < 0 || length > std::numeric_limits<uint32_t>::max()) {
    throw HostError(kHostErrFile | kFileErrGeneral);
  }
  return static_cast<uint32_t>(length);
}

void SetLength(QSFile file, uint32_t length) {
  // Resizing goes by path and knows nothing of how the file was opened, so the mode has to be
  // checked here.
  if (!Opened(file).writable) throw HostError(kHostErrFile | kFileErrGeneral);
  std::error_code error;
  fs::resize_file(file->path.native, length, error);
  ThrowIf(error);
}

// Does not ask for a lent file, so that it and CopyPath also work on a document's own handle.
QSFileSystem GetFileSystem(QSFile file) {
  if (!file) throw HostError(kHostErrBadParameter);
  return file->path.fileSystem;
}

QSPath CopyPath(QSFile file) {
  QSFileSystem fileSystem = GetFileSystem(file);
  return FileSystems::Get().Lend(fileSystem, file->path.native);
}

}  // namespace files
}  // namespace

constinit const ItemOps kItemOps = {
    ENTRY(items, GetInfo),    ENTRY(items, SetModified), ENTRY(items, SetAttributes),
    ENTRY(items, MakeFolder), ENTRY(items, RemoveFile),  ENTRY(items, RemoveFolder),
};

constinit const FolderOps kFolderOps = {
    ENTRY(folders, Begin),
    ENTRY(folders, Next),
    ENTRY_NEVER_RAISES(folders, End),
};

// Close can be marked as never raising because TakeBack aborts on a foreign handle instead of
// throwing.
constinit const FileOps kFileOps = {
    ENTRY(files, Open),      ENTRY_NEVER_RAISES(files, Close),
    ENTRY(files, Read),      ENTRY(files, Write),
    ENTRY(files, Seek),      ENTRY(files, GetLength),
    ENTRY(files, SetLength), ENTRY(files, GetFileSystem),
    ENTRY(files, CopyPath),
};

}  // namespace standin

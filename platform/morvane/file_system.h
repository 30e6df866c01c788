// File systems, their paths, and the files and folders that those name.
//
// A path belongs to one file system, which is passed with it and is never null. Single-byte paths
// and names are in the host's default encoding.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"

using FileError = uint16_t;
inline constexpr FileError kFileOk = 0;
inline constexpr FileError kFileErrGeneral = 1;
inline constexpr FileError kFileErrNotFound = 2;
inline constexpr FileError kFileErrEndOfFile = 9;

// A file system lives as long as the host.
struct QSFileSystemRec {
  // Null in a file system without a name.
  QSAtom (*GetName)(QSFileSystem self);
  // Whether both name the same item.
  QSBool (*ArePathsEqual)(QSFileSystem self, QSPath a, QSPath b);
};

inline constexpr char kOleFileSystem[] = "OLE";
inline constexpr char kWebFileSystem[] = "EWHFileSys";

// The representations of a path, by the names of their atoms.
inline constexpr char kPathAsCString[] = "Cstring";         // const char*, as the system has it
inline constexpr char kPathAsUnicode[] = "WinUnicodePath";  // const char16_t*, likewise
// Device-independent, as in a PDF file: "/C/Reports/May.pdf".
inline constexpr char kPathAsPortableString[] = "DIPath";          // const char*
inline constexpr char kPathAsPortableText[] = "DIPathWithQSText";  // QSText
// The name of an item in the folder `relativeTo`.
inline constexpr char kPathAsChildString[] = "FolderPathName";          // const char*
inline constexpr char kPathAsChildText[] = "FolderPathNameWithQSText";  // QSText

struct FileSystemOps {
  QSFileSystem (*GetDefault)();
  // The same disks, for paths that come as Unicode.
  QSFileSystem (*GetUnicode)();
  // Null when temporary files have no file system of their own.
  QSFileSystem (*GetTemporary)();
  // The one that suits a path in this representation.
  QSFileSystem (*FindFor)(QSAtom representation, const void* data);
  QSBool (*SupportsUnicode)(QSFileSystem fileSystem);
};

using QSPathForm = struct QSPathFormRec*;

// The caller releases every path and form that it gets, and frees every string.
struct PathOps {
  // Null for an empty path and for an unknown representation. `relativeTo` may be null.
  QSPath (*Make)(QSFileSystem fileSystem, QSAtom representation, const void* data,
                 QSPath relativeTo);
  QSPath (*Copy)(QSFileSystem fileSystem, QSPath path);
  // Null for a root and for a bare name.
  QSPath (*CopyParent)(QSFileSystem fileSystem, QSPath path);
  // A name that is not in use: beside `sibling`, or in the temporary folder when that is null.
  QSPath (*MakeTemporary)(QSFileSystem fileSystem, QSPath sibling);
  void (*Release)(QSPath path);  // [never raises]

  // For kPathAsCString and kPathAsUnicode. It fails where the former would lose a character.
  FileError (*MakeForm)(QSFileSystem fileSystem, QSPath path, QSAtom representation,
                        QSPathForm* form);
  const void* (*GetFormData)(QSPathForm form);
  void (*ReleaseForm)(QSPathForm form);  // [never raises]

  // These three set `text`.
  FileError (*GetDisplayText)(QSFileSystem fileSystem, QSPath path, QSText text);
  FileError (*GetPortableText)(QSFileSystem fileSystem, QSPath path, QSText text);
  FileError (*GetName)(QSFileSystem fileSystem, QSPath path, QSText text);

  // With "?" for a character that the encoding lacks.
  char* (*CopyDisplayString)(QSFileSystem fileSystem, QSPath path);
  // Null when the encoding lacks a character.
  char* (*CopyCString)(QSFileSystem fileSystem, QSPath path);
  // The C string in the caller's buffer. It fails when that is too small.
  FileError (*GetCString)(QSFileSystem fileSystem, QSPath path, char* buffer, uint32_t size);
};

enum class ItemKind : uint16_t { kFile = 0, kFolder = 1, kOther = 2 };

inline constexpr uint32_t kItemReadOnly = 1;

struct ItemInfo {
  uint32_t size = 80;
  QSBool valid = false;
  ItemKind kind = ItemKind::kFile;
  uint32_t attributes = 0;
  uint64_t length = 0;
  int64_t modified = 0;  // Seconds since 1970.
  uint8_t reserved[48] = {};
};
static_assert(sizeof(ItemInfo) == 80);

struct ItemOps {
  FileError (*GetInfo)(QSFileSystem fileSystem, QSPath path, ItemInfo* info);
  // The two halves of ItemInfo::modified.
  FileError (*SetModified)(QSFileSystem fileSystem, QSPath path, uint32_t high, uint32_t low);
  // Sets the bits of `mask` as they are in `attributes`.
  FileError (*SetAttributes)(QSFileSystem fileSystem, QSPath path, uint32_t attributes,
                             uint32_t mask);
  // It fails when the folder is there already.
  FileError (*MakeFolder)(QSFileSystem fileSystem, QSPath path, QSBool withParents);
  FileError (*RemoveFile)(QSFileSystem fileSystem, QSPath path);
  // Only an empty one.
  FileError (*RemoveFolder)(QSFileSystem fileSystem, QSPath path);
};

using QSIteration = struct QSIterationRec*;

// Items come in the order of their names, and a link is of the kind kOther. The caller releases
// each item's path, and ends the iteration.
struct FolderOps {
  // With the first item. Null when there is none.
  QSIteration (*Begin)(QSFileSystem fileSystem, QSPath folder, ItemInfo* info, QSPath* item);
  QSBool (*Next)(QSIteration iteration, ItemInfo* info, QSPath* item);
  void (*End)(QSIteration iteration);  // [never raises]
};

inline constexpr uint16_t kFileRead = 1;
inline constexpr uint16_t kFileWrite = 2;
inline constexpr uint16_t kFileCreate = 4;  // With kFileWrite: makes the file, or empties it.

struct FileOps {
  // The caller closes the file.
  FileError (*Open)(QSFileSystem fileSystem, QSPath path, uint16_t mode, QSFile* file);
  void (*Close)(QSFile file);  // [never raises]
  // Both answer the number of bytes that were moved. Nothing is buffered.
  int32_t (*Read)(QSFile file, char* buffer, int32_t count);
  int32_t (*Write)(QSFile file, const char* bytes, int32_t count);
  // The position may lie beyond the end.
  void (*Seek)(QSFile file, uint32_t position);
  // Raises for a file that is too long to tell.
  uint32_t (*GetLength)(QSFile file);
  void (*SetLength)(QSFile file, uint32_t length);
  QSFileSystem (*GetFileSystem)(QSFile file);
  // The caller releases it.
  QSPath (*CopyPath)(QSFile file);
};

// The extension is without its dot, and null when the name has none. The caller frees the strings.
struct PathNameOps {
  void (*Split)(QSFileSystem fileSystem, QSPath path, char** baseName, char** extension);
  // Sets `baseName`.
  void (*SplitToText)(QSFileSystem fileSystem, QSPath path, QSText baseName, char** extension);
};

// The host's own folders are known by their owner and their purpose.
enum class LocationOwner : uint32_t { kApplication = 0, kUser = 1 };
enum class LocationKind : uint32_t { kData = 0, kTemporary = 11 };

// Finds a folder of the host's, or an item in it. Unless it fails it fills in both outputs, and the
// caller releases the path.
template <typename Argument>
using LocationProc = FileError (*)(LocationOwner owner, LocationKind kind, Argument argument,
                                   QSFileSystem* fileSystem, QSPath* path);

struct LocationOps {
  // The item of that name, which need not exist.
  LocationProc<const char*> FindItem;
  LocationProc<QSText> FindItemByText;
  // The argument says whether a missing folder is made.
  LocationProc<QSBool> FindFolder;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "host/handles.h"
#include "host/heap.h"
#include "platform/morvane/file_system.h"

namespace veltr {

enum class PathText : uint32_t {
  kDisplay = 0,
  kPortable = 1,
  kUnicode = 2,
  kCString = 3,
  kName = 4,
  kBaseName = 5,   // The name without its extension.
  kExtension = 6,  // Without its dot.
};

template <typename String>
struct NameParts {
  String baseName;
  String extension;
};

// Owns one path of the host's, or none, and knows its file system. With none, queries answer false,
// null or empty text, and actions fail. Host errors reach the caller's frame unless a member says
// otherwise. Main thread only.
class CHostPath {
 public:
  // A null file system is the host's default one, here and below.
  explicit CHostPath(QSFileSystem fileSystem = nullptr) : fileSystem_(fileSystem) {}
  // Holds a copy of `path`.
  CHostPath(QSFileSystem fileSystem, QSPath path);
  explicit CHostPath(QSFile file);
  // In place of the default file system, this form takes the one that suits the text.
  CHostPath(QSFileSystem fileSystem, QSText text, bool deviceIndependent);
  CHostPath(QSFileSystem fileSystem, const char* string, bool deviceIndependent);

  CHostPath(const CHostPath& other) : CHostPath(other.fileSystem_, other.Path()) {}
  CHostPath(CHostPath&&) noexcept = default;
  CHostPath& operator=(CHostPath other) noexcept;

  QSFileSystem FileSystem() const;
  QSPath Path() const { return path_.get(); }
  UniquePath CopyPath() const;
  UniquePath Detach() { return std::move(path_); }

  void Assign(UniquePath path, QSFileSystem fileSystem);
  // False, and no path, for kNullAtom, for null data and for what the host does not take.
  bool SetFromRepresentation(QSAtom representation, const void* data, QSPath relativeTo);

  // These four go from a folder to an item in it. The extension may be null. The first always puts
  // a dot before it; the second only when it has none, and does nothing for an empty name.
  void SetChildName(const char* name, const char* extension);
  void SetChildNameText(QSText name, const char* extension);
  void SetChildNameNoExt(const char* name) { SetChildName(name, nullptr); }
  void SetChildNameTextNoExt(QSText name) { SetChildNameText(name, nullptr); }

  // A file becomes its sibling, and keeps whichever of the two is null. A folder becomes its child,
  // named "*" for want of a name.
  void ReplaceName(const char* name, const char* extension);
  void ReplaceNameText(QSText name, const char* extension);

  CHostPath ParentFolder() const;

  bool GetItemInfo(ItemInfo& info) const;
  bool IsFile() const { return IsItem(ItemKind::kFile); }
  bool IsFolder() const { return IsItem(ItemKind::kFolder); }
  // Whether the system's own functions could reach it. False after a host error.
  bool IsPlainFile() const;

  // Null when there is no such text.
  UniqueText Text(PathText kind) const;
  // Sets `extension` when the name has a dot. False after a host error.
  bool ExtensionText(QSText extension) const;

  std::string DisplayString() const;
  std::string CString() const;
  std::string CStringForm() const;
  std::string PathString1022() const;
  std::u16string UnicodeString() const;

  // An extension is without its dot. On the host heap, one that is missing is null.
  NameParts<HeapPtr<char>> SplitNameAndExtensionRaw() const;
  NameParts<std::string> SplitNameAndExtension() const;
  std::string BaseName() const { return SplitNameAndExtension().baseName; }
  std::string Extension() const { return SplitNameAndExtension().extension; }
  // Sets `baseName`, and answers the extension.
  HeapPtr<char> NameAndExtension(QSText baseName) const;

  // Has the host make the folder. False after a host error.
  bool HostFolderAction(bool withParents) const;
  FileError Remove() const;
  // See ItemOps::SetModified and ItemOps::SetAttributes.
  FileError SetInfoValues(uint32_t modifiedHigh, uint32_t modifiedLow) const;
  FileError SetInfoValues2(uint32_t attributes, uint32_t mask) const;

  // Windows only. The first takes SECURITY_ATTRIBUTES or null, and is true for a folder that is
  // there already.
  bool CreateFolder(void* securityAttributes) const;
  bool IsWritable() const;

  // One of the host's folders, or an item in it. No path is held after a failure.
  FileError AcquireLocation(LocationOwner owner, LocationKind kind, bool make);
  FileError AcquireLocationNamed(LocationOwner owner, LocationKind kind, const char* name);
  FileError AcquireLocationNamed2(LocationOwner owner, LocationKind kind, QSText name);
  // A subfolder, which is made when it is missing.
  FileError AcquireLocationUI(LocationOwner owner, LocationKind kind, const char* name);

  // Becomes an unused name: in the host's temporary folder, or in the current one when the location
  // cannot be had. The second form asks for the application's temporary folder, or, when it is not
  // to ask, takes the current folder at once. False after a host error.
  bool MakeReferencedPath(LocationOwner owner, LocationKind kind);
  bool MakeReferencedPathIf(bool askForLocation);

 private:
  bool IsItem(ItemKind kind) const;
  template <typename Argument>
  FileError Acquire(LocationProc<Argument> find, LocationOwner owner, LocationKind kind,
                    Argument argument);
  struct Location {
    LocationOwner owner;
    LocationKind kind;
  };
  bool MakeReferenced(std::optional<Location> location);
  bool BecomeTemporary(QSPath sibling);

  QSFileSystem fileSystem_ = nullptr;
  UniquePath path_;
};

// Two that hold no path are equal. Paths of two file systems can be equal only when one of those is
// the default one.
bool PathsEqual(const CHostPath& a, const CHostPath& b);

// The host's default one for null.
QSFileSystem FileSystemOrDefault(QSFileSystem fileSystem);

}  // namespace veltr

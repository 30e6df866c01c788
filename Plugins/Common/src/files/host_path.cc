// Making a path, comparing it, and acting on what it names.
#include "files/host_path.h"

#include <optional>
#include <utility>

#include "host/atoms.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

const FileSystemOps& FileSystems() { return gMorvSupportHFT->fileSystems; }
const PathOps& Paths() { return gMorvSupportHFT->paths; }
const ItemOps& Items() { return gMorvSupportHFT->items; }
const TextOps& Texts() { return gQSExtraHFT->texts; }

bool EqualInOneFileSystem(const CHostPath& a, const CHostPath& b) {
  QSFileSystem fileSystem = a.FileSystem();
  return a.Path() && b.Path() && fileSystem->ArePathsEqual(fileSystem, a.Path(), b.Path());
}

CHostPath Translated(const CHostPath& path, QSFileSystem target) {
  CHostPath result(target);
  result.SetFromRepresentation(AtomOf(kPathAsPortableText), path.Text(PathText::kPortable).get(),
                               nullptr);
  return result;
}

}  // namespace

QSFileSystem FileSystemOrDefault(QSFileSystem fileSystem) {
  return fileSystem ? fileSystem : FileSystems().GetDefault();
}

CHostPath::CHostPath(QSFileSystem fileSystem, QSPath path)
    : fileSystem_(fileSystem), path_(path ? Paths().Copy(FileSystem(), path) : nullptr) {}

CHostPath::CHostPath(QSFile file) {
  if (!file) return;
  fileSystem_ = gMorvSupportHFT->files.GetFileSystem(file);
  path_.reset(gMorvSupportHFT->files.CopyPath(file));
}

CHostPath::CHostPath(QSFileSystem fileSystem, QSText text, bool deviceIndependent)
    : fileSystem_(FileSystemOrDefault(fileSystem)) {
  if (Texts().IsEmpty(text)) return;
  const bool isDefault = fileSystem_ == FileSystems().GetDefault();
  const auto set = [&](const char* name, const void* data) {
    const QSAtom representation = AtomOf(name);
    if (isDefault) fileSystem_ = FileSystems().FindFor(representation, data);
    SetFromRepresentation(representation, data, nullptr);
  };
  if (deviceIndependent) {
    set(kPathAsPortableText, text);
  } else if (isDefault || fileSystem_ == FileSystems().GetUnicode()) {
    set(kPathAsUnicode, Texts().GetUnicode(text));
  } else {
    set(kPathAsCString, Texts().GetEncoded(text, TextEncoding::kHostDefault));
  }
}

CHostPath::CHostPath(QSFileSystem fileSystem, const char* string, bool deviceIndependent)
    : fileSystem_(fileSystem) {
  SetFromRepresentation(AtomOf(deviceIndependent ? kPathAsPortableString : kPathAsCString), string,
                        nullptr);
}

CHostPath& CHostPath::operator=(CHostPath other) noexcept {
  fileSystem_ = other.fileSystem_;
  path_.swap(other.path_);
  return *this;
}

QSFileSystem CHostPath::FileSystem() const { return FileSystemOrDefault(fileSystem_); }

UniquePath CHostPath::CopyPath() const { return CHostPath(*this).Detach(); }

void CHostPath::Assign(UniquePath path, QSFileSystem fileSystem) {
  fileSystem_ = fileSystem;
  path_ = std::move(path);
}

bool CHostPath::SetFromRepresentation(QSAtom representation, const void* data, QSPath relativeTo) {
  // `relativeTo` may be the held path, which therefore lives until the new one is made.
  const UniquePath previous = Detach();
  if (representation != kNullAtom && data) {
    path_.reset(Paths().Make(FileSystem(), representation, data, relativeTo));
  }
  return path_ != nullptr;
}

void CHostPath::SetChildName(const char* name, const char* extension) {
  std::string child = name ? name : "";
  if (extension) child.append(".").append(extension);
  SetFromRepresentation(AtomOf(kPathAsChildString), child.c_str(), Path());
}

void CHostPath::SetChildNameText(QSText name, const char* extension) {
  if (Texts().IsEmpty(name)) return;
  const UniqueText child(Texts().Duplicate(name));
  if (extension) {
    if (*extension != '.') Texts().Append(child.get(), TextFromHostBytes(".").get());
    Texts().Append(child.get(), TextFromHostBytes(extension).get());
  }
  SetFromRepresentation(AtomOf(kPathAsChildText), child.get(), Path());
}

void CHostPath::ReplaceName(const char* name, const char* extension) {
  if (!name && !extension) return;
  if (!path_) {
    if (name) SetChildName(name, extension);
  } else if (IsFolder()) {
    SetChildName(name ? name : "*", extension);
  } else if (IsFile()) {
    const UniqueText ownName = NewText();
    const HeapPtr<char> ownExtension = NameAndExtension(ownName.get());
    if (!extension) extension = ownExtension.get();
    CHostPath sibling = ParentFolder();
    if (name) {
      sibling.SetChildName(name, extension);
    } else {
      sibling.SetChildNameText(ownName.get(), extension);
    }
    *this = std::move(sibling);
  }
}

void CHostPath::ReplaceNameText(QSText name, const char* extension) {
  ReplaceName(name ? Texts().GetEncoded(name, TextEncoding::kHostDefault) : nullptr, extension);
}

CHostPath CHostPath::ParentFolder() const {
  CHostPath parent(fileSystem_);
  if (path_) parent.path_.reset(Paths().CopyParent(FileSystem(), Path()));
  return parent;
}

bool CHostPath::GetItemInfo(ItemInfo& info) const {
  info = {};
  return path_ && Items().GetInfo(FileSystem(), Path(), &info) == kFileOk;
}

bool CHostPath::IsItem(ItemKind kind) const {
  ItemInfo info;
  return GetItemInfo(info) && info.valid && info.kind == kind;
}

bool CHostPath::IsPlainFile() const {
  return TryHostOr(false, [&] {
    return !CStringForm().empty() && !IsFileSystemNamed(FileSystem(), kWebFileSystem) &&
           !IsFileSystemNamed(FileSystem(), kOleFileSystem);
  });
}

bool CHostPath::HostFolderAction(bool withParents) const {
  return path_ && TryHostOr(false, [&] {
           return Items().MakeFolder(FileSystem(), Path(), withParents) == kFileOk;
         });
}

FileError CHostPath::Remove() const {
  return path_ ? Items().RemoveFile(FileSystem(), Path()) : kFileErrNotFound;
}

FileError CHostPath::SetInfoValues(uint32_t modifiedHigh, uint32_t modifiedLow) const {
  return path_ ? Items().SetModified(FileSystem(), Path(), modifiedHigh, modifiedLow)
               : kFileErrNotFound;
}

FileError CHostPath::SetInfoValues2(uint32_t attributes, uint32_t mask) const {
  return path_ ? Items().SetAttributes(FileSystem(), Path(), attributes, mask) : kFileErrNotFound;
}

template <typename Argument>
FileError CHostPath::Acquire(LocationProc<Argument> find, LocationOwner owner, LocationKind kind,
                             Argument argument) {
  Assign(nullptr, FileSystem());
  QSPath found = nullptr;
  const FileError error = find(owner, kind, argument, &fileSystem_, &found);
  path_.reset(found);
  return error;
}

FileError CHostPath::AcquireLocation(LocationOwner owner, LocationKind kind, bool make) {
  return Acquire(gMorvViewHFT->locations.FindFolder, owner, kind, QSBool{make});
}

FileError CHostPath::AcquireLocationNamed(LocationOwner owner, LocationKind kind,
                                          const char* name) {
  return Acquire(gMorvViewHFT->locations.FindItem, owner, kind, name);
}

FileError CHostPath::AcquireLocationNamed2(LocationOwner owner, LocationKind kind, QSText name) {
  return Acquire(gMorvViewHFT->locations.FindItemByText, owner, kind, name);
}

FileError CHostPath::AcquireLocationUI(LocationOwner owner, LocationKind kind, const char* name) {
  return Acquire(gMorvViewUserInterfaceHFT->MakeSubfolder, owner, kind, name);
}

bool CHostPath::BecomeTemporary(QSPath sibling) {
  path_.reset(Paths().MakeTemporary(FileSystem(), sibling));
  return path_ != nullptr;
}

bool CHostPath::MakeReferenced(std::optional<Location> location) {
  return TryHostOr(false, [&] {
    CHostPath reference(FileSystems().GetUnicode());
    if (location &&
        reference.AcquireLocation(location->owner, location->kind, /*make=*/true) == kFileOk) {
      return BecomeTemporary(nullptr);
    }
    // A bare name, so that the unused one is found in the current folder.
    reference.SetChildNameNoExt("dummy");
    Assign(nullptr, reference.FileSystem());
    return BecomeTemporary(reference.Path());
  });
}

bool CHostPath::MakeReferencedPath(LocationOwner owner, LocationKind kind) {
  return MakeReferenced(Location{owner, kind});
}

bool CHostPath::MakeReferencedPathIf(bool askForLocation) {
  if (!askForLocation) return MakeReferenced(std::nullopt);
  return MakeReferenced(Location{LocationOwner::kApplication, LocationKind::kTemporary});
}

bool PathsEqual(const CHostPath& a, const CHostPath& b) {
  if (!a.Path() || !b.Path()) return a.Path() == b.Path();
  QSFileSystem first = a.FileSystem();
  QSFileSystem second = b.FileSystem();
  if (first == second) return EqualInOneFileSystem(a, b);
  QSFileSystem standard = FileSystems().GetDefault();
  if (first == standard) return EqualInOneFileSystem(Translated(a, second), b);
  return second == standard && EqualInOneFileSystem(a, Translated(b, first));
}

}  // namespace veltr

#include "standins/host/files/paths.h"

#include <algorithm>
#include <optional>

#include "platform/os/folders.h"
#include "platform/os/system.h"
#include "standins/host/core/atoms.h"
#include "standins/host/core/configuration.h"
#include "standins/host/core/heap.h"
#include "standins/host/files/file_systems.h"
#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr bool kHasDrives = fs::path::preferred_separator == '\\';

fs::path FromUnits(std::u16string_view units) { return os::NativePath(ToUtf8(units)); }

std::u16string ToUnits(const fs::path& path) {
  const std::u8string utf8 = path.u8string();
  return FromUtf8(std::string(utf8.begin(), utf8.end()));
}

std::u16string Decode(const void* bytes) {
  return FromCharset(static_cast<const char*>(bytes), Configuration::Get().documentCharset);
}

EncodedBytes Encode(const fs::path& path) {
  return ToCharset(ToUnits(path), Configuration::Get().documentCharset);
}

// A "?" in place of a character would name another item.
std::optional<std::string> EncodeExactly(const fs::path& path) {
  const EncodedBytes encoded = Encode(path);
  return encoded.lost > 0 ? std::nullopt : std::optional(encoded.bytes);
}

// "/C/Reports" is "C:/Reports".
fs::path FromPortable(std::u16string units) {
  if (kHasDrives && units.size() > 2 && units[0] == u'/' && units[2] == u'/') {
    units.replace(0, 2, {units[1], u':'});
  }
  return FromUnits(units).make_preferred();
}

std::u16string ToPortable(const fs::path& path) {
  std::u16string units = ToUnits(path);
  std::replace(units.begin(), units.end(), char16_t{fs::path::preferred_separator}, u'/');
  if (kHasDrives && units.size() > 1 && units[1] == u':') units.replace(0, 2, {u'/', units[0]});
  return units;
}

fs::path Parse(const std::string& representation, const void* data) {
  if (!data) throw HostError(kHostErrBadParameter);
  const auto text = [&] { return static_cast<const QSTextRec*>(data)->units; };
  if (representation == kPathAsCString || representation == kPathAsChildString) {
    return FromUnits(Decode(data));
  }
  if (representation == kPathAsUnicode) return FromUnits(static_cast<const char16_t*>(data));
  if (representation == kPathAsChildText) return FromUnits(text());
  if (representation == kPathAsPortableString) return FromPortable(Decode(data));
  if (representation == kPathAsPortableText) return FromPortable(text());
  return {};
}

// Empty for numbers that the host does not know.
fs::path FolderOf(LocationOwner owner, LocationKind kind) {
  if (owner != LocationOwner::kApplication && owner != LocationOwner::kUser) return {};
  if (kind != LocationKind::kData && kind != LocationKind::kTemporary) return {};
  return Configuration::Get().home / (owner == LocationOwner::kUser ? "user" : "application") /
         (kind == LocationKind::kData ? "data" : "temporary");
}

// The folder, made on request, or the item `name` in it.
FileError Locate(fs::path folder, bool make, const fs::path& name, QSFileSystem* fileSystem,
                 QSPath* path) {
  std::error_code error;
  if (make) fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) return kFileErrNotFound;
  if (!name.empty()) folder /= name;
  *path = FileSystems::Get().Lend(FileSystems::Get().standard, std::move(folder));
  *fileSystem = FileSystems::Get().standard;
  return kFileOk;
}

namespace paths {

constexpr char kName[] = "paths";

QSPath Make(QSFileSystem fileSystem, QSAtom representation, const void* data, QSPath relativeTo) {
  fs::path path = Parse(Atoms::Get().NameOf(representation), data);
  if (relativeTo && !path.empty()) path = NativeOf(fileSystem, relativeTo) / path;
  return FileSystems::Get().Lend(fileSystem, std::move(path));
}

QSPath Copy(QSFileSystem fileSystem, QSPath path) {
  return FileSystems::Get().Lend(fileSystem, NativeOf(fileSystem, path));
}

QSPath CopyParent(QSFileSystem fileSystem, QSPath path) {
  fs::path item = NativeOf(fileSystem, path);
  if (!item.has_filename()) item = item.parent_path();  // Without the separator at its end.
  if (!item.has_relative_path()) return nullptr;
  return FileSystems::Get().Lend(fileSystem, item.parent_path());
}

QSPath MakeTemporary(QSFileSystem fileSystem, QSPath sibling) {
  static uint32_t serial = 0;
  const fs::path folder = sibling ? NativeOf(fileSystem, sibling).parent_path()
                                  : FolderOf(LocationOwner::kUser, LocationKind::kTemporary);
  std::error_code error;
  if (!sibling) fs::create_directories(folder, error);
  const std::string prefix = "mv" + std::to_string(os::CurrentProcessId()) + "-";
  fs::path path;
  do {
    path = folder / (prefix + std::to_string(++serial) + ".tmp");
  } while (fs::exists(path, error));
  return FileSystems::Get().Lend(fileSystem, std::move(path));
}

void Release(QSPath path) { FileSystems::Get().paths.TakeBack(path); }

FileError MakeForm(QSFileSystem fileSystem, QSPath path, QSAtom representation, QSPathForm* form) {
  const fs::path& native = NativeOf(fileSystem, path);
  const std::string& name = Atoms::Get().NameOf(representation);
  auto made = std::make_unique<QSPathFormRec>();
  if (name == kPathAsUnicode) made->units = ToUnits(native);
  if (name == kPathAsCString) made->bytes = EncodeExactly(native).value_or("");
  if (made->bytes.empty() && made->units.empty()) return kFileErrGeneral;
  Gate::Get().Allocate();
  *form = FileSystems::Get().forms.Lend(std::move(made));
  return kFileOk;
}

const void* GetFormData(QSPathForm form) {
  if (!FileSystems::Get().forms.Holds(form)) throw HostError(kHostErrBadParameter);
  if (form->bytes.empty()) return form->units.c_str();
  return form->bytes.c_str();
}

void ReleaseForm(QSPathForm form) { FileSystems::Get().forms.TakeBack(form); }

FileError GetDisplayText(QSFileSystem fileSystem, QSPath path, QSText text) {
  UnitsOf(text) = ToUnits(NativeOf(fileSystem, path));
  return kFileOk;
}

FileError GetPortableText(QSFileSystem fileSystem, QSPath path, QSText text) {
  UnitsOf(text) = ToPortable(NativeOf(fileSystem, path));
  return kFileOk;
}

FileError GetName(QSFileSystem fileSystem, QSPath path, QSText text) {
  UnitsOf(text) = ToUnits(NativeOf(fileSystem, path).filename());
  return kFileOk;
}

char* CopyDisplayString(QSFileSystem fileSystem, QSPath path) {
  return Heap::Get().LendCopy(Encode(NativeOf(fileSystem, path)).bytes);
}

char* CopyCString(QSFileSystem fileSystem, QSPath path) {
  const std::optional<std::string> bytes = EncodeExactly(NativeOf(fileSystem, path));
  return bytes ? Heap::Get().LendCopy(*bytes) : nullptr;
}

FileError GetCString(QSFileSystem fileSystem, QSPath path, char* buffer, uint32_t size) {
  const std::optional<std::string> bytes = EncodeExactly(NativeOf(fileSystem, path));
  if (!bytes || bytes->size() >= size) return kFileErrGeneral;
  std::copy_n(bytes->c_str(), bytes->size() + 1, buffer);
  return kFileOk;
}

}  // namespace paths

namespace path_names {

constexpr char kName[] = "pathNames";

char* LendExtension(const fs::path& path) {
  if (!path.has_extension()) return nullptr;
  return Heap::Get().LendCopy(Encode(path.extension()).bytes.substr(1));
}

void Split(QSFileSystem fileSystem, QSPath path, char** baseName, char** extension) {
  const fs::path& native = NativeOf(fileSystem, path);
  std::unique_ptr<char, void (*)(char*)> first(Heap::Get().LendCopy(Encode(native.stem()).bytes),
                                               [](char* block) { Heap::Get().TakeBack(block); });
  *extension = LendExtension(native);
  *baseName = first.release();
}

void SplitToText(QSFileSystem fileSystem, QSPath path, QSText baseName, char** extension) {
  const fs::path& native = NativeOf(fileSystem, path);
  UnitsOf(baseName) = ToUnits(native.stem());
  *extension = LendExtension(native);
}

}  // namespace path_names
}  // namespace

namespace locations {
namespace {

FileError FindItem(LocationOwner owner, LocationKind kind, const char* name,
                   QSFileSystem* fileSystem, QSPath* path) {
  return Locate(FolderOf(owner, kind), false, Parse(kPathAsChildString, name), fileSystem, path);
}

FileError FindItemByText(LocationOwner owner, LocationKind kind, QSText name,
                         QSFileSystem* fileSystem, QSPath* path) {
  return Locate(FolderOf(owner, kind), false, Parse(kPathAsChildText, name), fileSystem, path);
}

FileError FindFolder(LocationOwner owner, LocationKind kind, QSBool make, QSFileSystem* fileSystem,
                     QSPath* path) {
  return Locate(FolderOf(owner, kind), make != 0, {}, fileSystem, path);
}

}  // namespace

FileError MakeSubfolder(LocationOwner owner, LocationKind kind, const char* name,
                        QSFileSystem* fileSystem, QSPath* path) {
  const fs::path folder = FolderOf(owner, kind);
  if (folder.empty()) return kFileErrNotFound;
  return Locate(folder / Parse(kPathAsChildString, name), true, {}, fileSystem, path);
}

}  // namespace locations

constinit const PathOps kPathOps = {
    ENTRY(paths, Make),
    ENTRY(paths, Copy),
    ENTRY(paths, CopyParent),
    ENTRY(paths, MakeTemporary),
    ENTRY_NEVER_RAISES(paths, Release),
    ENTRY(paths, MakeForm),
    ENTRY(paths, GetFormData),
    ENTRY_NEVER_RAISES(paths, ReleaseForm),
    ENTRY(paths, GetDisplayText),
    ENTRY(paths, GetPortableText),
    ENTRY(paths, GetName),
    ENTRY(paths, CopyDisplayString),
    ENTRY(paths, CopyCString),
    ENTRY(paths, GetCString),
};

constinit const PathNameOps kPathNameOps = {
    ENTRY(path_names, Split),
    ENTRY(path_names, SplitToText),
};

constinit const LocationOps kLocationOps = {
    ENTRY(locations, FindItem),
    ENTRY(locations, FindItemByText),
    ENTRY(locations, FindFolder),
};

}  // namespace standin

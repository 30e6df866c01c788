/*
 * Opens, creates, saves and releases documents on behalf of plug-ins. Reading and writing a format
 * is left to the two functions held by DocumentFiles; without them Open and Save throw, while
 * Create still works, as it builds its objects in memory. Open and Create lend the document to the
 * plug-in, and Release takes it back.
 */
#include "standins/host/files/document_files.h"

#include "standins/host/files/file_systems.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

namespace document_files {

constexpr char kName[] = "documentFiles";

[[noreturn]] void ThrowNoFormat() {
  throw HostError(kHostErrGeneral, "this host reads and writes no files");
}

PDDoc Open(QSPath path, QSFileSystem fileSystem, PDDoc related, QSBool activate) {
  DocumentFiles& files = DocumentFiles::Get();
  if (!files.open) ThrowNoFormat();
  const std::filesystem::path& file = NativeOf(fileSystem, path);
  // Noted before the new document exists, so that its place can be given back below when the
  // caller does not want the new one active.
  Document* active = Documents::Get().Active();

  UniqueDocument document = files.open(file);
  document->file = file;
  document->fileSystem = fileSystem;
  document->related = related;
  if (active && !activate) active->Activate();
  return files.loans.Lend(std::move(document));
}

// Resources and MediaBox sit on the Pages node, from which the pages inherit them. Two pages of
// 612 by 792 give a Count of 2, a MediaBox of [0 0 612 792] and two Kids.
PDDoc Create(const void* /*owner*/, uint32_t pageCount, uint32_t width, uint32_t height) {
  using Dict = NoxObjRec::Dict;
  using Name = NoxObjRec::Name;
  auto objects = std::make_unique<NoxDocRec>();
  NoxObjRec& root = objects->trailer->Put("Root", objects->NewIndirect(Dict{}));
  root.Put("Type", Name{"Catalog"});
  NoxObjRec& pages = root.Put("Pages", objects->NewIndirect(Dict{}));
  pages.Put("Type", Name{"Pages"});
  pages.Put("Count", int64_t{pageCount});
  pages.Put("Resources", Dict{});
  NoxObjRec& box = pages.Put("MediaBox", NoxObjRec::Array{});
  for (const int64_t edge : {0U, 0U, width, height}) box.Append(edge);

  // Starts as null pointers, which the loop replaces one by one before the array is stored.
  NoxObjRec::Array kids(pageCount);
  for (NoxObjRec*& page : kids) {
    page = &objects->NewIndirect(Dict{});
    page->Put("Type", Name{"Page"});
    page->Put("Parent", pages);
  }
  pages.Put("Kids", std::move(kids));
  return DocumentFiles::Get().loans.Lend(std::make_unique<Document>(std::move(objects)));
}

void Release(PDDoc document) {
  DocumentFiles::Get().loans.TakeBack(static_cast<Document*>(document));
}

// The handle belongs to the document and must not be closed. Its path is set anew on each call,
// since Save may have changed the file.
QSFile GetFile(PDDoc handle) {
  Document& document = Document::Of(handle);
  if (document.file.empty()) return nullptr;
  document.fileHandle.path = {
      document.fileSystem ? document.fileSystem : FileSystems::Get().standard, document.file};
  return &document.fileHandle;
}

FileError Save(PDDoc handle, uint16_t flags, QSPath path, QSFileSystem fileSystem,
               const ProgressMonitor* /*monitor*/, void* /*clientData*/) {
  if (!DocumentFiles::Get().save) ThrowNoFormat();
  Document& document = Document::Of(handle);
  // Without a path the document is saved to its own file, and one that has none is answered with
  // kFileErrNotFound.
  const std::filesystem::path file = path ? NativeOf(fileSystem, path) : document.file;
  if (file.empty()) return kFileErrNotFound;

  // Before any bookkeeping: if this throws, the document keeps its old file and stays dirty.
  DocumentFiles::Get().save(document, file);
  // A copy leaves the document tied to its former file, with its changes still unsaved.
  if ((flags & kSaveCopy) != 0) return kFileOk;
  document.file = file;
  if (path) document.fileSystem = fileSystem;
  document.flags = (document.flags | kDocumentHasFile) & ~kDocumentNeedsFullSave;
  document.Objects().dirty = false;
  return kFileOk;
}

// The header may stand anywhere within the given bytes, not just at their start.
QSBool HasHeader(const char* bytes, uint32_t count, const char* header) {
  return std::string_view(bytes, count).find(header ? header : "%PDF-") != std::string_view::npos;
}

}  // namespace document_files
}  // namespace

constinit const DocumentFileOps kDocumentFileOps = {
    ENTRY(document_files, Open),
    ENTRY(document_files, Create),
    ENTRY_NEVER_RAISES(document_files, Release),
    ENTRY(document_files, GetFile),
};

constinit const FileToolOps kFileToolOps = {
    ENTRY(document_files, Save),
    ENTRY(document_files, HasHeader),
};

}  // namespace standin

#include "standins/host/documents/editing.h"

#include "standins/host/documents/document.h"
#include "standins/host/documents/pages.h"
#include "standins/host/gate.h"
#include "standins/host/values/fixed.h"

namespace standin {
namespace {

NoxDocRec& Edit(PDDoc document) {
  NoxDocRec& objects = Document::Of(document).Objects();
  objects.dirty = true;
  return objects;
}

// Null when there is no such page.
NoxObjRec* EditPage(PDDoc document, int32_t index) {
  const std::vector<Page> pages = PagesOf(Document::Of(document).Objects());
  if (index < 0 || static_cast<size_t>(index) >= pages.size()) return nullptr;
  Edit(document);
  return pages[index].dict;
}

namespace editing {

constexpr char kName[] = "editing";

int32_t GetPageCount(PDDoc document) {
  return static_cast<int32_t>(PagesOf(Document::Of(document).Objects()).size());
}

QSBool SetCropBox(PDDoc document, int32_t index, FixedRect box) {
  NoxObjRec* page = EditPage(document, index);
  if (!page) return false;
  NoxObjRec& edges = page->Put("CropBox", NoxObjRec::Array{});
  for (const QSFixed edge : {box.left, box.bottom, box.right, box.top}) {
    edges.Append(NoxObjRec::Real{FormatReal(FromFixed(edge))});
  }
  return true;
}

QSBool SetRotation(PDDoc document, int32_t index, int32_t degrees,
                   const ProgressMonitor* /*monitor*/, void* /*clientData*/) {
  constexpr int32_t kQuarterTurn = 90;
  NoxObjRec* page = degrees % kQuarterTurn == 0 ? EditPage(document, index) : nullptr;
  if (page) page->Put("Rotate", int64_t{degrees});
  return page != nullptr;
}

int32_t GetText(PDDoc document, DocumentText which, char* buffer, int32_t size) {
  const NoxObjRec& info = Document::Of(document).Objects().Info();
  const auto* string =
      info.Get(which == DocumentText::kTitle ? "Title" : "Author").If<NoxObjRec::String>();
  if (!string || string->bytes.empty()) return 0;
  const std::string bytes = string->bytes + std::string(2, '\0');
  const auto needed = static_cast<int32_t>(bytes.size());
  if (buffer && size >= needed) bytes.copy(buffer, bytes.size());
  return needed;
}

QSBool SetInfo(PDDoc document, const char* key, const char* bytes, int32_t length) {
  if (!key || length < 0) return false;
  NoxDocRec& objects = Edit(document);
  if (objects.Info().Type() != NoxType::kDict) {
    objects.trailer->Put("Info", objects.NewIndirect(NoxObjRec::Dict{}));
  }
  if (bytes) {
    objects.Info().Put(key, NoxObjRec::String{std::string(bytes, length)});
  } else {
    objects.Info().Remove(key);
  }
  return true;
}

void RemoveThumbnails(PDDoc document) {
  for (const Page& page : PagesOf(Edit(document))) page.dict->Remove("Thumb");
}

void RemoveBookmarks(PDDoc document) { Edit(document).Root().Remove("Outlines"); }

}  // namespace editing
}  // namespace

constinit const DocumentEditOps kDocumentEditOps = {
    ENTRY(editing, GetPageCount),    ENTRY(editing, SetCropBox), ENTRY(editing, SetRotation),
    ENTRY(editing, GetText),         ENTRY(editing, SetInfo),    ENTRY(editing, RemoveThumbnails),
    ENTRY(editing, RemoveBookmarks),
};

}  // namespace standin

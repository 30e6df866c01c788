#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/morvane/core_tool.h"
#include "platform/morvane/dig_sig.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/pd_model.h"
#include "standins/host/documents/marking.h"
#include "standins/host/documents/objects.h"
#include "standins/host/documents/security.h"
#include "standins/host/facility.h"
#include "standins/host/files/file_systems.h"
#include "standins/host/ui/page_view.h"

struct PDDocRec {};

struct ViewDocRec {
  PDDoc document = nullptr;
  bool saveNeedsName = false;
  PageViewRec pageView{};
};

namespace standin {

// An open document in its window. It is its own PDDoc, and closes when it is destroyed, which must
// be before the host goes. See storage.h and sample.h for the ways to get one.
class Document : public PDDocRec {
 public:
  // Becomes the active document.
  explicit Document(std::unique_ptr<NoxDocRec> objects);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  // Throws HostError for null and for a document that has closed.
  static Document& Of(PDDoc handle);

  NoxDocRec& Objects() const { return *objects_; }
  ViewDoc View() { return &view_; }
  void Activate();
  // From now on its handles are invalid.
  void Close();

  DocumentSecurity security{*this};
  std::filesystem::path file;         // Empty for a document in memory.
  QSFileSystem fileSystem = nullptr;  // Null is the default one.
  QSFileRec fileHandle;               // Those two, as a plug-in last asked for them.
  uint32_t flags = 0;
  PDDoc related = nullptr;
  int32_t busyState = 0;
  bool openForSignatureCheck = false;
  // What has been shown, and not removed, since the document was opened.
  std::map<MarkingKind, Marking> markings;

 private:
  std::unique_ptr<NoxDocRec> objects_;
  ViewDocRec view_{this};
};

using UniqueDocument = std::unique_ptr<Document>;

struct Documents : Facility<Documents> {
  // Undoes the filters that `dict` names. Nothing when it cannot.
  using Decoder = std::optional<std::string> (*)(NoxObjRec& dict, const std::string& bytes);

  // All three answer null for none.
  Document* Active() const { return open.empty() ? nullptr : open.back(); }
  static Document* Find(PDDoc handle);
  static Document* Find(NoxDoc objects);

  std::vector<Document*> open;  // The active one last.
  Loans<NoxDocRec> loans;       // Those without a model.
  // For the encodings that the host does not write itself.
  Decoder decoder = nullptr;
};

extern const DocumentOps kDocumentOps;
extern const ViewOps kViewOps;
extern const DocumentToolOps kDocumentToolOps;
extern const DigSigTable kDigSigTable;

namespace document_flags {

inline constexpr char kName[] = "documents";

uint32_t ExchangeDocumentFlags(NoxDoc document, uint32_t flags, uint32_t mask);

}  // namespace document_flags

namespace views {

inline constexpr char kName[] = "views";

void SetSaveNeedsName(ViewDoc view, QSBool needsName);

}  // namespace views
}  // namespace standin

// Documents as a plug-in opens, makes and saves them.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/morvane/core_tool.h"
#include "platform/morvane/pd_model.h"
#include "standins/host/documents/document.h"
#include "standins/host/facility.h"

namespace standin {

struct DocumentFiles : Facility<DocumentFiles> {
  // The host knows no file format by itself: without these two it neither opens nor saves.
  // Both throw HostError.
  std::function<UniqueDocument(const std::filesystem::path&)> open;
  std::function<void(Document&, const std::filesystem::path&)> save;

  Loans<Document> loans;
};

extern const DocumentFileOps kDocumentFileOps;
extern const FileToolOps kFileToolOps;

}  // namespace standin

// Headers, footers and watermarks: content of the host's own on every page of a document.
#pragma once

#include <cstdint>
#include <string>

#include "platform/morvane/morv_view_user_interface.h"

namespace standin {

class Document;

enum class MarkingKind { kHeader, kFooter, kWatermark };

// As MarkingOps describes it; texts are UTF-8.
struct Marking {
  std::string text;
  uint32_t placement = 0;
  std::string fontName;
  uint32_t fontSize = 0;
  std::string color;

  bool operator==(const Marking&) const = default;
};

// Replaces a marking of the same kind. Throws HostError.
void ShowMarking(Document& document, MarkingKind kind, const Marking& marking);
// Finds it in a document that was saved and opened again, too.
void RemoveMarking(Document& document, MarkingKind kind);
// Whether any page carries it.
bool HasMarking(const Document& document, MarkingKind kind);

extern const MarkingOps kMarkingOps;

}  // namespace standin

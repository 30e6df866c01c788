// What the policy asks a client to do to a document.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/mipns/metadata_entry.h"

namespace mipns {

// Each is one bit, so that a set of them fits a uint32_t.
enum ActionType : uint32_t {
  kActionAddFooter = 1,     // with a Marking
  kActionAddHeader = 2,     // with a Marking
  kActionAddWatermark = 4,  // with a Marking
  kActionJustify = 16,
  kActionMetadata = 32,  // with a MetadataChange
  kActionProtectAdhoc = 64,
  kActionProtectByTemplate = 128,  // with a TemplateProtection
  kActionRemoveFooter = 512,
  kActionRemoveHeader = 1024,
  kActionRemoveProtection = 2048,
  kActionRemoveWatermark = 4096,
};

enum MarkingAlignment : int32_t { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };
enum WatermarkLayout : int32_t { kLayoutHorizontal = 0, kLayoutDiagonal = 1 };

// It replaces the document's marking of the same kind.
struct Marking {
  int32_t placement = 0;  // a MarkingAlignment; for a watermark, a WatermarkLayout
  std::string text;
  std::string fontName;
  int32_t fontSize = 0;   // points
  std::string fontColor;  // "#RRGGBB"

  bool operator==(const Marking&) const = default;
};

// Remove first, then add.
struct MetadataChange {
  std::vector<std::string> namesToRemove;
  std::vector<MetadataEntry> entriesToAdd;
};

struct TemplateProtection {
  std::string templateId;
};

struct Action {
  ActionType type;
  std::variant<std::monostate, Marking, MetadataChange, TemplateProtection> detail = {};
};

}  // namespace mipns

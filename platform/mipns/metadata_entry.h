#pragma once

#include <cstdint>
#include <string>

namespace mipns {

struct MetadataVersion {
  uint32_t number = 0;
  uint32_t flags = 0;

  bool operator==(const MetadataVersion&) const = default;
};

// One property of a document's label metadata. The keys that the SDK writes are XML names that
// begin with "MSIP_Label_"; its values are never empty and hold neither ';' nor '='.
struct MetadataEntry {
  std::string key;
  std::string value;
  MetadataVersion version = {};

  bool operator==(const MetadataEntry&) const = default;
};

}  // namespace mipns

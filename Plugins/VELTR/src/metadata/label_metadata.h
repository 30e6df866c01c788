// A document's label travels in its XMP packet, as the properties of the pdfx schema whose names
// begin with "MSIP_Label". Keys and values are UTF-8. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/mipns/metadata_entry.h"
#include "platform/morvane/types.h"

namespace veltr {

using LabelMetadata = std::vector<mipns::MetadataEntry>;
using PdfxProperties = std::vector<std::pair<std::string, std::string>>;

// The entries in the packet's order; none for a document without a packet. Nothing at all when the
// packet cannot be read, which a query may take for "no label" but a change must not.
std::optional<LabelMetadata> ReadLabelMetadata(PDDoc document) noexcept;

// The open document that stands behind this one and shares its label; null when there is none.
// May raise.
PDDoc FindRelatedDocument(PDDoc document, bool search);

// Both change the related document too. After a failure, what was done so far stays done.
bool WritePdfxProperties(PDDoc document, const PdfxProperties& properties) noexcept;
bool RemovePdfxProperties(PDDoc document, const std::vector<std::string>& keys) noexcept;

}  // namespace veltr

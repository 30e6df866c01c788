// A document's XMP packet: the content of its catalog's Metadata stream.
#pragma once

#include <optional>
#include <string>

#include "standins/host/documents/document.h"

namespace standin {

// Nothing when the document has none. Throws HostError when it cannot be decrypted or decoded.
std::optional<std::string> ReadXmpPacket(const Document& document);
// An empty packet removes the stream.
void WriteXmpPacket(Document& document, std::string packet);

}  // namespace standin

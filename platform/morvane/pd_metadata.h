// The "PDMetadata" table: a document's XMP packet. Each entry raises for a packet whose characters
// cannot be decoded, and the two that write leave a packet that they cannot read as it is.
#pragma once

#include "platform/morvane/types.h"

struct PDMetadataTable {
  // The caller destroys the text; null when the document has no packet.
  QSText (*GetPacket)(PDDoc document);
  void (*SetPacket)(PDDoc document, QSText packet);
  // Sets a simple property, or takes it out when `value` is empty. `prefix` is a suggestion for a
  // packet that does not know the namespace yet.
  void (*SetProperty)(PDDoc document, QSText namespaceUri, QSText prefix, QSText name,
                      QSText value);
};

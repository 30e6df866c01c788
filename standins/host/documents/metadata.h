// The host's edits of XMP packets. A packet keeps the encoding that it came in.
#pragma once

#include "platform/morvane/pd_metadata.h"

namespace standin {

extern const PDMetadataTable kPDMetadataTable;

}  // namespace standin

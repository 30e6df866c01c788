// Small documents in memory, for tests and benchmarks. Add to one through its Objects(), as in
// `objects.Root().Put("Attachment", objects.NewStream(bytes))`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/host/documents/document.h"

namespace standin {

// One page that shows `text`, and an Info dictionary with the title. No XMP packet, and no file.
UniqueDocument NewSampleDocument(std::string_view title = "Quarterly figures",
                                 std::string_view text = "Revenue rose by a tenth");

// Every string and stream that the trailer leads to, in an order that saving and opening keep:
// decrypted for the objects of an open document, as stored for an image.
std::vector<std::string> AllContent(NoxDocRec& objects);

}  // namespace standin

// The input is a document's XMP packet, which is read, labelled and unlabelled.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "fuzz/linked_host.h"
#include "metadata/label_metadata.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/xmp_packet.h"

namespace fuzz {
namespace {

using namespace veltr;

constexpr char kKey[] = "MSIP_Label_1_Name";
constexpr char kValue[] = " Zoë's <\"new\"> & ]]>\r\n";

}  // namespace

void Fuzz(std::string_view input) {
  const StLinkedHost host;
  const standin::UniqueDocument document = standin::NewSampleDocument();
  const auto read = [&] { return ReadLabelMetadata(document.get()); };
  standin::WriteXmpPacket(*document, std::string(input));

  std::optional<LabelMetadata> others = read();
  if (!WritePdfxProperties(document.get(), {{kKey, kValue}})) {
    // Only a packet that cannot be read is refused, and it stays as it was.
    REQUIRE(!others);
    REQUIRE(standin::ReadXmpPacket(*document) == input);
    return;
  }

  // A label that was written is found, once, and the other entries stay.
  std::optional<LabelMetadata> labelled = read();
  REQUIRE(others && labelled);
  std::erase_if(*others, [](const mipns::MetadataEntry& entry) { return entry.key == kKey; });
  REQUIRE(std::erase(*labelled, mipns::MetadataEntry{kKey, kValue}) == 1);
  REQUIRE(labelled == others);

  REQUIRE(RemovePdfxProperties(document.get(), {kKey}));
  REQUIRE(read() == others);

  // Whatever can be read of a label can be taken off.
  std::vector<std::string> keys;
  for (const mipns::MetadataEntry& entry : *others) keys.push_back(entry.key);
  REQUIRE(RemovePdfxProperties(document.get(), keys));
  REQUIRE(read() == LabelMetadata());
}

}  // namespace fuzz

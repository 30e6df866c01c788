#include "standins/host/documents/xmp_packet.h"

#include "standins/host/documents/stream_content.h"

namespace standin {

std::optional<std::string> ReadXmpPacket(const Document& document) {
  NoxObjRec& stream = document.Objects().Root().Get("Metadata");
  if (stream.Type() != NoxType::kStream) return std::nullopt;
  return ReadContent(stream);
}

// A new stream each time, since a page or an image may share the old one.
void WriteXmpPacket(Document& document, std::string packet) {
  NoxDocRec& objects = document.Objects();
  if (packet.empty()) {
    objects.Root().Remove("Metadata");
  } else {
    NoxObjRec& stream = objects.Root().Put("Metadata", objects.NewStream(std::move(packet)));
    stream.Put("Type", NoxObjRec::Name{"Metadata"});
    stream.Put("Subtype", NoxObjRec::Name{"XML"});
  }
  objects.dirty = true;
}

}  // namespace standin

#include "standins/host/documents/metadata.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "standins/host/documents/xmp_packet.h"
#include "standins/host/gate.h"
#include "standins/host/values/texts.h"
#include "standins/xmp/packet.h"

namespace standin {
namespace {

enum class PacketEncoding { kUtf8, kUtf16BigEndian, kUtf16LittleEndian };

// XML begins with a byte-order mark or with an ASCII character.
PacketEncoding EncodingOf(std::string_view bytes) {
  if (bytes.size() < 2 || (bytes[0] == '\0' && bytes[1] == '\0')) return PacketEncoding::kUtf8;
  if (bytes.starts_with("\xFE\xFF") || bytes[0] == '\0') return PacketEncoding::kUtf16BigEndian;
  if (bytes.starts_with("\xFF\xFE") || bytes[1] == '\0') return PacketEncoding::kUtf16LittleEndian;
  return PacketEncoding::kUtf8;
}

// From big-endian to `encoding`, or back.
std::string InByteOrder(std::string bytes, PacketEncoding encoding) {
  if (encoding == PacketEncoding::kUtf16LittleEndian) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  }
  return bytes;
}

std::string EncodePacket(const std::string& utf8, PacketEncoding encoding) {
  if (encoding == PacketEncoding::kUtf8) return utf8;
  return InByteOrder(ToUtf16BigEndian(FromUtf8(utf8)), encoding);
}

HostError Unreadable(const std::string& reason) {
  return {kHostErrGeneral, "The document's metadata cannot be read: " + reason + "."};
}

// A document's packet as UTF-8, a byte-order mark included.
struct StoredPacket {
  std::string text;
  PacketEncoding encoding = PacketEncoding::kUtf8;
};

std::optional<StoredPacket> Load(PDDoc document) {
  const std::optional<std::string> bytes = ReadXmpPacket(Document::Of(document));
  if (!bytes) return std::nullopt;
  const PacketEncoding encoding = EncodingOf(*bytes);
  std::string text =
      ToUtf8(encoding == PacketEncoding::kUtf8 ? FromUtf8(*bytes)
                                               : FromUtf16BigEndian(InByteOrder(*bytes, encoding)));
  // The conversions replace what they cannot decode, and that would be written back.
  if (EncodePacket(text, encoding) != *bytes) throw Unreadable("It is neither UTF-8 nor UTF-16");
  return StoredPacket{std::move(text), encoding};
}

// Stores what `edit` makes of the packet, unless that is what there was.
template <typename Edit>
void EditPacket(PDDoc document, Edit edit) {
  const StoredPacket stored = Load(document).value_or(StoredPacket());
  try {
    xmp::Packet packet(stored.text);
    const std::string text = edit(packet);
    if (text != stored.text)
      WriteXmpPacket(Document::Of(document), EncodePacket(text, stored.encoding));
  } catch (const xmp::BadPacket& error) {
    throw Unreadable(error.what());
  } catch (const std::invalid_argument&) {
    throw HostError(kHostErrBadParameter);
  }
}

namespace metadata {

constexpr char kName[] = "metadata";

QSText GetPacket(PDDoc document) {
  const std::optional<StoredPacket> stored = Load(document);
  return stored ? Texts::Get().Lend(FromUtf8(stored->text)) : nullptr;
}

void SetPacket(PDDoc document, QSText packet) {
  EditPacket(document, [&](xmp::Packet& /*replaced*/) {
    std::string text = ToUtf8(UnitsOf(packet));
    const xmp::Packet checked(text);
    return text;
  });
}

void SetProperty(PDDoc document, QSText namespaceUri, QSText prefix, QSText name, QSText value) {
  EditPacket(document, [&](xmp::Packet& packet) {
    packet.Set(Utf8Of(namespaceUri), Utf8Of(prefix), Utf8Of(name), Utf8Of(value));
    return packet.Text();
  });
}

}  // namespace metadata
}  // namespace

constinit const PDMetadataTable kPDMetadataTable = {
    ENTRY(metadata, GetPacket),
    ENTRY(metadata, SetPacket),
    ENTRY(metadata, SetProperty),
};

}  // namespace standin

/*
 * Reads and changes the label entries in a document's XMP packet. Reading takes the whole packet
 * from the host as text and walks it with the XMP library; writing goes through the host's own
 * property calls and does without that library. Both writers look up the related document first
 * and give it the same properties. They and the reader turn errors into a return value, whereas
 * FindRelatedDocument lets them out.
 */
#include "metadata/label_metadata.h"

#include <string_view>

#include "base/log.h"
#include "base/settings.h"
#include "host/frame.h"
#include "host/handles.h"
#include "host/tables.h"
#include "metadata/xmp_setup.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/pd_metadata.h"
#include "xmp/client.h"

namespace veltr {
namespace {

constexpr std::string_view kPrefix = "pdfx";
constexpr std::string_view kLabelPathStart = "pdfx:MSIP_Label";

LabelMetadata ParseLabelMetadata(const std::string& packet) {
  const TXMPMeta meta(packet.data(), static_cast<uint32_t>(packet.size()));
  TXMPIterator properties(meta, settings::kPdfxNamespace);
  LabelMetadata metadata;
  std::string path;
  std::string value;
  while (properties.Next(nullptr, &path, &value)) {
    if (!path.starts_with(kLabelPathStart)) continue;
    // Cuts off the prefix and its colon, five characters: "pdfx:MSIP_Label_x" is kept as
    // "MSIP_Label_x". Keys in this form fit SetProperties, which hands the prefix to the host
    // separately.
    metadata.push_back({path.substr(kPrefix.size() + 1), value});
  }
  return metadata;
}

std::vector<PDDoc> WithRelated(PDDoc document) {
  const PDDoc related = FindRelatedDocument(document, /*search=*/true);
  return related ? std::vector{document, related} : std::vector{document};
}

// The texts are made from UTF-8: the host's own encoding cannot spell every label's name.
void SetProperties(const std::vector<PDDoc>& documents, const PdfxProperties& properties) {
  const UniqueText namespaceUri = TextFromUtf8(settings::kPdfxNamespace);
  const UniqueText prefix = TextFromUtf8(kPrefix);
  for (const auto& [key, content] : properties) {
    const UniqueText name = TextFromUtf8(key);
    const UniqueText value = TextFromUtf8(content);
    // Both documents get one property before the next is begun, so a failure midway leaves them at
    // most one property apart.
    for (const PDDoc document : documents) {
      gPDMetadataHFT->SetProperty(document, namespaceUri.get(), prefix.get(), name.get(),
                                  value.get());
    }
  }
}

}  // namespace

std::optional<LabelMetadata> ReadLabelMetadata(PDDoc document) noexcept {
  WriteLogLine("VELTRServices::GetDocLabelMetadata");
  return ContainOr(std::nullopt, [&]() -> std::optional<LabelMetadata> {
    const UniqueText packet(gPDMetadataHFT->GetPacket(document));
    if (!packet) return LabelMetadata();
    // Must come before the parse, which builds a TXMPMeta. It stands after the packet check so
    // that a document without a packet does not load the library.
    if (!VELTRUtils::EnsureXMPInitialized()) return std::nullopt;
    return ParseLabelMetadata(TextToUtf8(packet.get()));
  });
}

PDDoc FindRelatedDocument(PDDoc document, bool search) {
  const PDDoc related = gCoreToolHFT->documents.GetRelated(document, document, search);
  return related && gCoreToolHFT->documents.IsValid(related) ? related : nullptr;
}

bool WritePdfxProperties(PDDoc document, const PdfxProperties& properties) noexcept {
  return Contain([&] { SetProperties(WithRelated(document), properties); });
}

bool RemovePdfxProperties(PDDoc document, const std::vector<std::string>& keys) noexcept {
  return Contain([&] {
    PdfxProperties emptied;
    // Removal is a write of the empty text under each key, with the keys spelled as
    // ReadLabelMetadata gives them, without the prefix.
    for (const std::string& key : keys) emptied.emplace_back(key, "");
    const std::vector<PDDoc> documents = WithRelated(document);
    SetProperties(documents, emptied);
    // A host may keep an emptied property until the packet is written anew.
    for (const PDDoc target : documents) {
      const UniqueText packet(gPDMetadataHFT->GetPacket(target));
      if (packet) gPDMetadataHFT->SetPacket(target, packet.get());
    }
  });
}

}  // namespace veltr

#include "xmp/client.h"

namespace veltr {
namespace {

using Markers = std::vector<DMO_MarkerInfo>;

bool SetClientString(void* target, const char* bytes, uint32_t length) {
  return GuardXMPCallback(false, [&] {
    static_cast<std::string*>(target)->assign(bytes, length);
    return true;
  });
}

DMO_MarkerInfo* AppendMarker(void* markers) {
  return GuardXMPCallback<DMO_MarkerInfo*>(
      nullptr, [&] { return &static_cast<Markers*>(markers)->emplace_back(); });
}

std::string* ResizeParameters(DMO_MarkerInfo* marker, uint32_t count) {
  return GuardXMPCallback<std::string*>(nullptr, [&] {
    marker->parameters.resize(count);
    return marker->parameters.data();
  });
}

void AdoptSources(Markers& markers) {
  for (DMO_MarkerInfo& marker : markers) {
    if (marker.sourceRef && marker.releaseSource) {
      marker.source.reset(std::exchange(marker.sourceRef, nullptr), marker.releaseSource);
    }
  }
}

XMPCallResult RefuseDefaultIterator() {
  throw XMP_Error(kXMPErrUnavailable, "No default construction for XMP iterators");
}

}  // namespace

bool TXMPMeta::Initialize(uint64_t reserved1, uint64_t reserved2) {
  return CallXMP(XMPLibrary().Initialize, reserved1, reserved2).int32Result != 0;
}

TXMPMeta::TXMPMeta() : ref_(CallXMP(XMPLibrary().meta.New)) {}

TXMPMeta::TXMPMeta(const char* buffer, uint32_t length) : TXMPMeta() {
  ParseFromBuffer(buffer, length);
}

void TXMPMeta::ParseFromBuffer(const char* buffer, uint32_t length, uint32_t options) {
  CallXMP(XMPLibrary().meta.ParseFromBuffer, ref_.Get(), buffer, length, options);
}

void TXMPMeta::CopyTo(TXMPMeta* output) const {
  if (!output) throw XMP_Error(kXMPErrBadParameter, "Null output SXMPMeta pointer");
  CallXMP(XMPLibrary().meta.CopyTo, ref_.Get(), output->GetInternalRef());
}

bool TXMPMeta::GetMarkers(const char* schema, const char* name, Markers* markers) const {
  if (!markers) throw XMP_Error(kXMPErrBadParameter, "Null output DMO_MarkerInfo pointer");
  markers->clear();
  const XMPMetaOps& meta = XMPLibrary().meta;
  if (CallXMP(meta.HasMarkers, ref_.Get(), schema, name).int32Result == 0) return false;

  static constexpr XMPMarkerCallbacks kCallbacks = {AppendMarker, ResizeParameters};
  try {
    const XMPCallResult result = CallXMP(meta.GetMarkers, ref_.Get(), schema, name, markers,
                                         sizeof(DMO_MarkerInfo), &kCallbacks, SetClientString);
    AdoptSources(*markers);
    return result.int32Result != 0;
  } catch (...) {
    AdoptSources(*markers);  // Those that were delivered hold references all the same.
    throw;
  }
}

TXMPIterator::TXMPIterator() : ref_(RefuseDefaultIterator()) {}

TXMPIterator::TXMPIterator(const TXMPMeta& meta, const char* schema, uint32_t options)
    : ref_(CallXMP(XMPLibrary().iterators.New, meta.GetInternalRef(), schema, "", options)) {}

TXMPIterator::TXMPIterator(const char* schema, const char* name, uint32_t options)
    : ref_(CallXMP(XMPLibrary().iterators.NewOverSchemas, schema, name, options)) {}

bool TXMPIterator::Next(std::string* schema, std::string* path, std::string* value,
                        uint32_t* options) {
  const XMPCallResult result = CallXMP(XMPLibrary().iterators.Next, ref_.Get(), schema, path, value,
                                       options, SetClientString);
  return result.int32Result != 0;
}

TXMPDocOps::TXMPDocOps() : ref_(CallXMP(XMPLibrary().docOps.New)) {}

void TXMPDocOps::Open(TXMPMeta* working) {
  if (!working) throw XMP_Error(kXMPErrBadParameter, "Null working SXMPMeta pointer");
  CallXMP(XMPLibrary().docOps.Open, ref_.Get(), working->GetInternalRef());
}

}  // namespace veltr

// The entries of the stand-in XMP library.

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/os/export.h"
#include "platform/xmp/quarn_xmp.h"
#include "standins/xmp/packet.h"

struct XMPMetaRec {
  uint32_t references = 1;
  std::vector<standin::xmp::Property> properties;
};

struct XMPIteratorRec {
  struct Node {
    std::string schema;
    std::string path;
    std::string value;
    uint32_t options;
  };

  uint32_t references = 1;
  std::vector<Node> nodes;
  size_t next = 0;
};

struct XMPDocOpsRec {
  uint32_t references = 1;
  std::shared_ptr<XMPMetaRec> working;
};

namespace standin::xmp {
namespace {

struct Schema {
  const char* uri;
  const char* prefix;
};

constexpr Schema kKnownSchemas[] = {{PDFX_NAMESPACE, "pdfx"}};

struct Failure {
  int32_t id;
  const char* message;
};

constexpr Failure kClientFailure = {kXMPErrInternal, "A callback of the client failed"};

bool gInitialized = false;

// Runs an entry's body, and puts what it throws into the result record.
template <typename Body>
void Report(XMPCallResult* result, Body body) noexcept {
  const auto fail = [&](Failure failure) {
    result->message = failure.message;
    result->int32Result = failure.id;
  };
  try {
    if (!gInitialized) return fail({kXMPErrUnavailable, "The library is not initialised"});
    body();
  } catch (const Failure& failure) {
    fail(failure);
  } catch (const BadPacket& error) {
    fail({kXMPErrBadPacket, error.what()});
  } catch (...) {
    fail({kXMPErrInternal, "Out of memory"});
  }
}

template <typename Object>
void New(XMPCallResult* result) {
  Report(result, [&] { result->pointerResult = new Object; });
}

template <typename Object>
void AddReference(Object* object) {
  ++object->references;
}

template <typename Object>
void Release(Object* object) {
  if (--object->references == 0) delete object;
}

bool Selects(std::string_view wanted, std::string_view text) {
  return wanted.empty() || wanted == text;
}

void Deliver(XMPSetStringProc setString, void* target, const std::string& text) {
  if (target && !setString(target, text.data(), static_cast<uint32_t>(text.size()))) {
    throw Failure(kClientFailure);
  }
}

void Initialize(uint64_t, uint64_t, XMPCallResult* result) {
  gInitialized = true;
  result->int32Result = true;
}

void ParseFromBuffer(XMPMetaRef meta, const char* buffer, uint32_t length, uint32_t /*options*/,
                     XMPCallResult* result) {
  Report(result, [&] { meta->properties = Packet({buffer, length}).Properties(); });
}

void CopyTo(XMPMetaRef meta, XMPMetaRef output, XMPCallResult* result) {
  Report(result, [&] { output->properties = meta->properties; });
}

std::vector<Fields> ItemsOf(XMPMetaRef meta, const char* schema, const char* name) {
  for (const Property& property : meta->properties) {
    if (property.namespaceUri == schema && property.name == name) return property.items;
  }
  return {};
}

void HasMarkers(XMPMetaRef meta, const char* schema, const char* name, XMPCallResult* result) {
  Report(result, [&] { result->int32Result = !ItemsOf(meta, schema, name).empty(); });
}

void FillMarker(DMO_MarkerInfo& marker, const Fields& fields, const XMPMarkerCallbacks& callbacks,
                XMPSetStringProc setString) {
  const std::pair<std::string_view, std::string*> texts[] = {{"name", &marker.name},
                                                             {"comment", &marker.comment},
                                                             {"type", &marker.type},
                                                             {"location", &marker.location},
                                                             {"target", &marker.target}};
  std::vector<std::string> parameters;
  for (const auto& field : fields) {
    const auto& [name, value] = field;
    const auto* text = std::find_if(std::begin(texts), std::end(texts),
                                    [&](const auto& row) { return row.first == field.first; });
    if (text != std::end(texts)) {
      Deliver(setString, text->second, value);
    } else if (name == "startTime" || name == "duration") {
      int64_t& number = name == "duration" ? marker.duration : marker.startTime;
      std::from_chars(value.data(), value.data() + value.size(), number);
    } else {
      parameters.push_back(std::string(name).append("=").append(value));
    }
  }
  if (parameters.empty()) return;
  std::string* slot = callbacks.ResizeParameters(&marker, static_cast<uint32_t>(parameters.size()));
  if (!slot) throw Failure(kClientFailure);
  for (const std::string& parameter : parameters) Deliver(setString, slot++, parameter);
}

void GetMarkers(XMPMetaRef meta, const char* schema, const char* name, void* markers,
                uint32_t elementSize, const XMPMarkerCallbacks* callbacks,
                XMPSetStringProc setString, XMPCallResult* result) {
  Report(result, [&] {
    if (elementSize != sizeof(DMO_MarkerInfo)) {
      throw Failure{kXMPErrBadParameter, "The client has another marker record"};
    }
    for (const Fields& fields : ItemsOf(meta, schema, name)) {
      DMO_MarkerInfo* marker = callbacks->Append(markers);
      if (!marker) throw Failure(kClientFailure);
      FillMarker(*marker, fields, *callbacks, setString);
      AddReference(meta);
      marker->sourceRef = meta;
      marker->releaseSource = Release<XMPMetaRec>;
      result->int32Result = true;
    }
  });
}

std::string PathOf(const Property& property) {
  for (const Schema& known : kKnownSchemas) {
    if (property.namespaceUri == known.uri) return known.prefix + (":" + property.name);
  }
  return property.prefix + ":" + property.name;
}

void NewIterator(XMPMetaRef meta, const char* schema, const char* name, uint32_t /*options*/,
                 XMPCallResult* result) {
  Report(result, [&] {
    auto iterator = std::make_unique<XMPIteratorRec>();
    for (const Property& property : meta->properties) {
      if (!Selects(schema, property.namespaceUri) || !Selects(name, property.name)) continue;
      iterator->nodes.push_back({property.namespaceUri, PathOf(property), property.value,
                                 property.composite ? kXMPNodeIsComposite : 0});
    }
    result->pointerResult = iterator.release();
  });
}

void NewOverSchemas(const char* schema, const char* name, uint32_t /*options*/,
                    XMPCallResult* result) {
  Report(result, [&] {
    auto iterator = std::make_unique<XMPIteratorRec>();
    for (const Schema& known : kKnownSchemas) {
      if (!Selects(schema, known.uri) || !Selects(name, known.prefix)) continue;
      iterator->nodes.push_back({known.uri, known.prefix, "", 0});
    }
    result->pointerResult = iterator.release();
  });
}

void Next(XMPIteratorRef iterator, void* schema, void* path, void* value, uint32_t* options,
          XMPSetStringProc setString, XMPCallResult* result) {
  Report(result, [&] {
    if (iterator->next == iterator->nodes.size()) return;
    const XMPIteratorRec::Node& node = iterator->nodes[iterator->next++];
    Deliver(setString, schema, node.schema);
    Deliver(setString, path, node.path);
    Deliver(setString, value, node.value);
    if (options) *options = node.options;
    result->int32Result = true;
  });
}

void Open(XMPDocOpsRef operations, XMPMetaRef working, XMPCallResult* result) {
  Report(result, [&] {
    AddReference(working);
    operations->working.reset(working, Release<XMPMetaRec>);
  });
}

constexpr XMPEntries kEntries = {
    Initialize,
    {New<XMPMetaRec>, AddReference, Release, ParseFromBuffer, CopyTo, HasMarkers, GetMarkers},
    {NewIterator, NewOverSchemas, AddReference, Release, Next},
    {New<XMPDocOpsRec>, AddReference, Release, Open},
};

}  // namespace
}  // namespace standin::xmp

extern "C" OS_EXPORT const XMPEntries* GetXMPEntries() { return &standin::xmp::kEntries; }

// The interface of the XMP library, QuarnXMP. Texts are UTF-8. It is for one thread at a time.
//
// The library counts the references to its objects; each `New` gives the first one, as the pointer
// result. No exception crosses this interface in either direction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using XMPMetaRef = struct XMPMetaRec*;
using XMPIteratorRef = struct XMPIteratorRec*;
using XMPDocOpsRef = struct XMPDocOpsRec*;

inline constexpr int32_t kXMPErrUnavailable = 2;
inline constexpr int32_t kXMPErrBadParameter = 4;
inline constexpr int32_t kXMPErrInternal = 9;
inline constexpr int32_t kXMPErrBadPacket = 201;

// A node's option: it is a structure or an array, and has no value of its own.
inline constexpr uint32_t kXMPNodeIsComposite = 1;

// Zeroed by the caller. A message means failure; `int32Result` then holds the error's id. The
// message lives as long as the library is loaded.
struct XMPCallResult {
  const char* message;
  void* pointerResult;
  double floatResult;
  int64_t int64Result;
  int32_t int32Result;
};
static_assert(offsetof(XMPCallResult, int32Result) + sizeof(int32_t) == 36);

// Stores exactly these bytes in a string of the client's. False when it cannot.
using XMPSetStringProc = bool (*)(void* target, const char* bytes, uint32_t length);

// One item of an array of markers. The client owns it; the library fills it through callbacks.
struct DMO_MarkerInfo {
  int64_t startTime = 0;
  int64_t duration = 0;
  std::string name;
  std::string comment;
  std::string type;
  std::string location;
  std::string target;
  std::vector<std::string> parameters;  // Its other fields, each as "name=value".
  std::shared_ptr<XMPMetaRec> source;   // The metadata that it was read from.
  // A reference that the library hands over, for the client to make `source` of.
  XMPMetaRef sourceRef = nullptr;
  void (*releaseSource)(XMPMetaRef) = nullptr;
};
static_assert(sizeof(DMO_MarkerInfo) == 232);

// Each answers null when it fails.
struct XMPMarkerCallbacks {
  DMO_MarkerInfo* (*Append)(void* markers);
  // Answers the first parameter.
  std::string* (*ResizeParameters)(DMO_MarkerInfo* marker, uint32_t count);
};

struct XMPMetaOps {
  void (*New)(XMPCallResult* result);
  void (*AddReference)(XMPMetaRef meta);
  void (*Release)(XMPMetaRef meta);
  // Replaces the content, unless it fails. No options are defined.
  void (*ParseFromBuffer)(XMPMetaRef meta, const char* buffer, uint32_t length, uint32_t options,
                          XMPCallResult* result);
  void (*CopyTo)(XMPMetaRef meta, XMPMetaRef output, XMPCallResult* result);
  // Both answer whether the property is an array with items.
  void (*HasMarkers)(XMPMetaRef meta, const char* schema, const char* name, XMPCallResult* result);
  void (*GetMarkers)(XMPMetaRef meta, const char* schema, const char* name, void* markers,
                     uint32_t elementSize, const XMPMarkerCallbacks* callbacks,
                     XMPSetStringProc setString, XMPCallResult* result);
};

// An iterator walks what there was when it was made. An empty schema or name stands for all, and
// no options are defined.
struct XMPIteratorOps {
  // Over the top-level properties, in the packet's order.
  void (*New)(XMPMetaRef meta, const char* schema, const char* name, uint32_t options,
              XMPCallResult* result);
  // Over the schemas that the library knows, each with its prefix for a path and no value.
  void (*NewOverSchemas)(const char* schema, const char* name, uint32_t options,
                         XMPCallResult* result);
  void (*AddReference)(XMPIteratorRef iterator);
  void (*Release)(XMPIteratorRef iterator);
  // Answers whether there was a node. Any output may be null. A path is "prefix:name", with the
  // library's own prefix for a schema that it knows, whichever the packet uses.
  void (*Next)(XMPIteratorRef iterator, void* schema, void* path, void* value, uint32_t* options,
               XMPSetStringProc setString, XMPCallResult* result);
};

struct XMPDocOpsOps {
  void (*New)(XMPCallResult* result);
  void (*AddReference)(XMPDocOpsRef operations);
  void (*Release)(XMPDocOpsRef operations);
  // Holds a reference to the metadata that it is to work on.
  void (*Open)(XMPDocOpsRef operations, XMPMetaRef working, XMPCallResult* result);
};

struct XMPEntries {
  // Comes before any `New`, and answers whether the library is ready. Both arguments are 0.
  void (*Initialize)(uint64_t reserved1, uint64_t reserved2, XMPCallResult* result);
  XMPMetaOps meta;
  XMPIteratorOps iterators;
  XMPDocOpsOps docOps;
};

// The library's file name without its extension, and its one export.
inline constexpr char kXMPLibraryName[] = "QuarnXMP";
inline constexpr char kXMPEntriesSymbol[] = "GetXMPEntries";
using GetXMPEntriesProc = const XMPEntries*();

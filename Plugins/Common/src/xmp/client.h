// The XMP library's objects as classes. A copy shares the library's object. Texts are UTF-8, and
// every failure is an XMP_Error. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/xmp/quarn_xmp.h"
#include "xmp/library.h"

namespace veltr {

// One counted reference. `Group` is the group of entries that counts it.
template <typename Ref, auto Group>
class XMPReference {
 public:
  // Takes over what a `New` entry has answered.
  explicit XMPReference(const XMPCallResult& created)
      : ref_(static_cast<Ref>(created.pointerResult)) {}
  explicit XMPReference(Ref shared) : ref_(shared) { (XMPLibrary().*Group).AddReference(ref_); }
  XMPReference(const XMPReference& other) : XMPReference(other.ref_) {}
  XMPReference& operator=(XMPReference other) {
    std::swap(ref_, other.ref_);
    return *this;
  }
  ~XMPReference() { (XMPLibrary().*Group).Release(ref_); }

  Ref Get() const { return ref_; }

 private:
  Ref ref_;
};

class TXMPMeta {
 public:
  // Comes before anything else. Both arguments are 0.
  static bool Initialize(uint64_t reserved1 = 0, uint64_t reserved2 = 0);

  TXMPMeta();
  TXMPMeta(const char* buffer, uint32_t length);
  explicit TXMPMeta(XMPMetaRef shared) : ref_(shared) {}
  virtual ~TXMPMeta() = default;

  void ParseFromBuffer(const char* buffer, uint32_t length, uint32_t options = 0);
  void CopyTo(TXMPMeta* output) const;
  // Reads an array of markers. False, and no markers, when the property is none.
  bool GetMarkers(const char* schema, const char* name, std::vector<DMO_MarkerInfo>* markers) const;

  XMPMetaRef GetInternalRef() const { return ref_.Get(); }

 private:
  XMPReference<XMPMetaRef, &XMPEntries::meta> ref_;
};

class TXMPIterator {
 public:
  // Always throws.
  TXMPIterator();
  // Over the properties of one schema.
  TXMPIterator(const TXMPMeta& meta, const char* schema, uint32_t options = 0);
  // Over the schemas that the library knows.
  TXMPIterator(const char* schema, const char* name, uint32_t options = 0);
  explicit TXMPIterator(XMPIteratorRef shared) : ref_(shared) {}
  virtual ~TXMPIterator() = default;

  // False at the end. Any output may be null.
  bool Next(std::string* schema = nullptr, std::string* path = nullptr,
            std::string* value = nullptr, uint32_t* options = nullptr);

 private:
  XMPReference<XMPIteratorRef, &XMPEntries::iterators> ref_;
};

class TXMPDocOps {
 public:
  TXMPDocOps();
  explicit TXMPDocOps(XMPDocOpsRef shared) : ref_(shared) {}
  virtual ~TXMPDocOps() = default;

  void Open(TXMPMeta* working);

 private:
  XMPReference<XMPDocOpsRef, &XMPEntries::docOps> ref_;
};

}  // namespace veltr

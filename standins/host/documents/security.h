#pragma once

#include <map>
#include <string>

#include "platform/morvane/pd_model.h"
#include "platform/morvane/security_handler.h"
#include "standins/host/core/heap.h"
#include "standins/host/facility.h"

namespace standin {

class SecurityHandlers : public Facility<SecurityHandlers> {
 public:
  struct Handler {
    CryptHandlerRec* procs;
    std::string displayName;
    Heap::Block records[3];
  };

  // Takes over the three records, unless it throws HostError.
  void Register(CryptHandlerRec* record, const std::string& name, std::string displayName);
  // Null when there is none of that name.
  const Handler* Find(const std::string& name) const;
  // The plug-in is going away. Documents that it protects can be neither read nor saved any more.
  void DropAll();

 private:
  std::map<std::string, Handler> handlers_;
};

// A handler, and its state for one document.
struct Protection {
  bool IsSet() const { return !handler.empty(); }
  // Throws HostError unless the handler is registered and has data for the document.
  const CryptHandlerRec& Procs() const;

  std::string handler;
  void* data = nullptr;
};

// The protection that a document was opened with, and the one that it will be saved with. Has the
// handler free each security data once.
class DocumentSecurity {
 public:
  explicit DocumentSecurity(PDDocRec& document) : document_(&document) {}
  DocumentSecurity(const DocumentSecurity&) = delete;
  DocumentSecurity& operator=(const DocumentSecurity&) = delete;

  const Protection& Current() const { return current_; }
  const Protection& Next() const { return next_; }

  // Makes it both the current and the next one, in a document that has neither.
  void Adopt(const Protection& protection) { current_ = next_ = protection; }
  // An empty name saves the document unprotected. Both throw HostError.
  void SetNextHandler(const std::string& name);
  void SetNextData(void* data);

  Permission Request(uint32_t objectKind, uint32_t operation) const;
  bool Allows(uint32_t operation) const {
    return Request(kObjectDocument, operation) == Permission::kGranted;
  }

  // Frees the data. The handlers' names stay, so that the document never passes for unprotected.
  void Release() noexcept;

 private:
  void ReleaseNext() noexcept;
  void Free(Protection& protection) noexcept;

  PDDoc document_;
  Protection current_;
  Protection next_;
};

extern const SecurityOps kSecurityOps;

}  // namespace standin

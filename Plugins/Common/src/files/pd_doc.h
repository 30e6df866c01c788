#pragma once

#include <cstdint>

#include "files/host_path.h"
#include "host/heap.h"
#include "platform/morvane/pd_model.h"

namespace veltr {

// Frees a block of the host heap unless it is released first.
using HostBufferGuard = HeapPtr<char>;

// Refers to a document of the host's. It is a value, and releases nothing by itself. See pd_model.h
// and core_tool.h for the operations; host errors reach the caller's frame unless a member says
// otherwise.
class CPDDoc {
 public:
  explicit CPDDoc(PDDoc document = nullptr) : document_(document) {}

  PDDoc Handle() const { return document_; }

  // Both refer to the new document from now on, and answer it.
  PDDoc Open(const CHostPath& path, PDDoc related, bool activate);
  PDDoc Create(uint32_t pageCount, uint32_t width, uint32_t height);
  void Release();

  FileError SaveTo(const CHostPath& path, uint16_t flags) const;
  FileError Save(uint16_t flags) const;

  ViewDoc* View(ViewDoc* view) const;
  int32_t PageCount() const;
  bool SetCropBox(int32_t page, const FixedRect& box) const;
  bool SetRotation(int32_t page, int32_t degrees) const;

  // As PDF text. Null when there is none, and when a host error ends the reading.
  HeapPtr<char> Title() const;
  bool SetInfo(const char* key, const char* bytes, int32_t length) const;
  // A null text removes the entry.
  bool SetInfo(const char* key, QSText text) const;

  // Thumbnails and bookmarks. False without a document and after a host error.
  bool RemoveNavigation() const;

  NoxDoc Objects() const;
  uint32_t Flags() const;
  void SetFlags(uint32_t flags) const;
  Permission RequestPermission(uint32_t objectKind, uint32_t operation, void* authData) const;

 private:
  PDDoc document_;
};

}  // namespace veltr

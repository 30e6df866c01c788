// Keeps PDF objects usable after their document has closed, by moving them into a scratch document
// at the last moment. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "host/callback.h"
#include "nox/nox_doc.h"
#include "nox/nox_obj.h"

namespace veltr {

struct NoxShadowEntry {
  NoxObjHandle object;  // The one that was given, or its copy in the scratch document.
  uint32_t references = 0;
};

// A counted reference to an object, which follows it when it moves.
class NoxObjShadowHandle {
 public:
  NoxObjShadowHandle() = default;
  explicit NoxObjShadowHandle(CNoxObj object);
  NoxObjShadowHandle(const NoxObjShadowHandle& other);
  NoxObjShadowHandle& operator=(NoxObjShadowHandle other);
  NoxObjShadowHandle& operator=(CNoxObj object) { return *this = NoxObjShadowHandle(object); }
  ~NoxObjShadowHandle();

  // The null object for an empty handle.
  CNoxObj Object() const;

 private:
  NoxShadowEntry* entry_ = nullptr;
};

// The keeper of all entries. It comes into being on first use and goes with its last entry.
class CNoxObjShadow {
 public:
  static CNoxObjShadow& Instance();

  // Claims the scratch document, which the idle task closes once every claim has been released.
  static CNoxDoc GetScratchDocument() { return Instance().ClaimScratch(); }
  static void ReleaseScratchDocument() { Instance().ReleaseScratch(); }
  CNoxDoc ClaimScratch();
  void ReleaseScratch();

  // An object without an open document is copied at once.
  NoxShadowEntry& GetShadow(CNoxObj object);
  // Forgets the object's entry, and destroys the object if it lies in the scratch document. No
  // handle to that entry may be left.
  static void ReleaseObject(NoxObjHandle object);

 private:
  CNoxObjShadow() = default;
  ~CNoxObjShadow();

  static void OnDocumentGoingAway(PDDoc document, void* self);
  static void OnIdle(void* self);

  void Subscribe();
  NoxObjHandle MoveToScratch(NoxObjHandle object);
  void Evacuate(PDDoc document);

  std::map<NoxObjHandle, NoxShadowEntry> entries_;
  CNoxDoc scratch_;
  uint32_t scratchClaims_ = 0;
  const ScopedHostCallback<void(PDDoc, void*)> onDocumentGoingAway_{OnDocumentGoingAway};
};

}  // namespace veltr

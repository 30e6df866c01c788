#pragma once

#include <cstdint>

#include "nox/nox_obj.h"
#include "platform/morvane/date.h"
#include "platform/morvane/nox.h"

namespace veltr {

// A Nox document, as the maker of new objects. Like CNoxObj it owns nothing and copies by value.
class CNoxDoc {
 public:
  CNoxDoc() = default;
  explicit CNoxDoc(NoxDoc document) : document_(document) {}
  // The document that `object` belongs to.
  explicit CNoxDoc(CNoxObj object);

  NoxDoc Handle() const { return document_; }

  // A new document, which the caller closes; nothing when one is held.
  void Create(uint32_t flags);
  void Close();

  // Null after a host error.
  PDDoc GetPDDoc() const;
  // The catalogue, and the information dictionary.
  CNoxObj FirstDocObject() const;
  CNoxObj SecondDocObject() const;

  // The number of saved revisions, or, for a `target` from 1 on, of those up to the one that ends
  // within a byte of that file offset. -1 when there is no such revision, or no document.
  int32_t CountEnumerated(int64_t target) const;

  CNoxObj NewBoolean(bool value, bool indirect) const;
  CNoxObj NewInteger(int32_t value, bool indirect) const;
  CNoxObj NewInteger64(int64_t value, bool indirect) const;
  CNoxObj NewName(QSAtom name, bool indirect) const;
  CNoxObj NewArray(uint32_t count, bool indirect) const;
  CNoxObj NewDict(uint32_t entries, bool indirect) const;
  // See NoxObjectOps::NewStream.
  CNoxObj NewStream(CQSStream source, CNoxObj attributes, CNoxObj parameters, uint32_t length,
                    bool encode, int32_t start) const;

  // `form` is kNoxStringLiteral or kNoxStringHex.
  CNoxObj NewString(const char* bytes, uint32_t length, bool indirect, uint8_t form) const;
  CNoxObj NewStringFromCString(const char* string, bool indirect, uint8_t form) const;
  // A null text gives an empty string.
  CNoxObj NewStringFromText(QSText text, bool indirect, uint8_t form) const;
  // A null date is now.
  CNoxObj NewDateString(QSDate date, bool indirect) const;

 private:
  NoxDoc document_ = nullptr;
};

// CoreTool's search for `pattern` in `units`, for code that may run before that table is imported:
// it then finds nothing.
const char16_t* CoreToolForward(const char16_t* units, uint32_t count, const char16_t* pattern,
                                uint32_t patternCount);

}  // namespace veltr

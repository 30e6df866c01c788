#pragma once

#include <cstdint>
#include <optional>

#include "cabinet/cabinet.h"
#include "nox/nox_doc.h"
#include "nox/nox_obj.h"

namespace veltr {

// True when the keys, in their order, are the numbers from 0 on.
bool CabinetKeysAreIndexes(QSCabinet cabinet);

// `list` ends with kNullAtom, and may be null.
bool IsAtomInList(QSAtom atom, const QSAtom* list);

// Converts between cabinets and PDF dictionaries or arrays, with all that they hold. A host error
// fails a conversion, and so does nesting beyond 256 levels, which every cycle reaches. An object
// that several entries name is copied to each, with all that it holds, and only those copies are
// bounded: a conversion to a cabinet fails once they come to more than 65536 values or to more
// than 16 MiB of stream content. An object that nothing else names converts whatever its size.
class CCabNox {
 public:
  // Strings under `binaryKeys`, a list for IsAtomInList, become binary data and not text.
  explicit CCabNox(const QSAtom* binaryKeys = nullptr) : binaryKeys_(binaryKeys) {}
  virtual ~CCabNox() = default;

  // Binary data and pointers are left out. With `arrays`, a cabinet whose keys are indexes becomes
  // an array. The null object for a failure.
  CNoxObj CabinetToNox(QSCabinet cabinet, CNoxDoc document, bool direct, bool arrays);

  // A stream becomes its content. With `binary`, every string is binary data. Null for a failure.
  UniqueCabinet NoxToCabinet(CNoxObj object, bool binary) const;

 private:
  CNoxObj ToContainer(QSCabinet cabinet, CNoxDoc document, int depth) const;
  std::optional<CNoxObj> ToObject(QSCabinet cabinet, const char* key, CabinetType type,
                                  CNoxDoc document, int depth) const;

  // Where a value stands in a conversion to a cabinet: how deep, and whether within a copy of an
  // object that the conversion has met before.
  struct Place {
    int depth;
    bool copy;
  };
  class Conversion;

  UniqueCabinet ToCabinet(CNoxObj container, bool binary, Place place,
                          Conversion& conversion) const;
  void Store(CCabinet& cabinet, const char* key, CNoxObj value, bool binary, Place place,
             Conversion& conversion) const;

  bool arrays_ = false;
  bool direct_ = false;
  const QSAtom* binaryKeys_;
};

}  // namespace veltr

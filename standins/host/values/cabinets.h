#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/morvane/cabinet.h"
#include "standins/host/facility.h"
#include "standins/host/values/texts.h"

struct QSCabinetRec {
  struct String {
    std::string bytes;
  };
  struct Binary {
    std::string bytes;
  };
  struct Pointer {
    std::string type;
    std::shared_ptr<void> block;
  };
  using Text = std::unique_ptr<QSTextRec>;
  using Cabinet = std::unique_ptr<QSCabinetRec>;
  // In the order of CabinetType.
  using Value = std::variant<bool, int32_t, QSAtom, double, String, Text, Binary, Pointer, Cabinet,
                             std::monostate, int64_t>;

  void Put(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;

  // Null when the key is absent or of another type.
  template <typename Type>
  const Type* FindAs(std::string_view key) const {
    return std::get_if<Type>(Find(key));
  }

  // Empty when there is no such string.
  std::string StringAt(std::string_view key) const;

  Cabinet Clone() const;

  std::list<std::pair<std::string, Value>> entries;
};

namespace standin {

struct Cabinets : Facility<Cabinets> {
  // For the plug-in, which destroys it.
  QSCabinet Lend(std::unique_ptr<QSCabinetRec> cabinet);

  Loans<QSCabinetRec> loans;
};

// Throws HostError for null.
QSCabinetRec& CabinetOf(QSCabinet cabinet);

extern const CabinetOps kCabinetOps;

}  // namespace standin

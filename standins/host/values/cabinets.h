#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>

#include "platform/morvane/cabinet.h"
#include "standins/host/facility.h"
#include "standins/host/values/texts.h"

// The keys keep the order in which they were first put. Each is found through an index, so that a
// cabinet of many values fills in linear time.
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

  using Entries = std::list<std::pair<std::string, Value>>;

  QSCabinetRec() = default;
  QSCabinetRec(const QSCabinetRec&) = delete;
  QSCabinetRec& operator=(const QSCabinetRec&) = delete;

  void Put(std::string_view key, Value value);
  void Remove(std::string_view key);
  void Clear();
  const Value* Find(std::string_view key) const;
  const Entries& AllEntries() const { return entries_; }

  // Null when the key is absent or of another type.
  template <typename Type>
  const Type* FindAs(std::string_view key) const {
    return std::get_if<Type>(Find(key));
  }

  // Empty when there is no such string.
  std::string StringAt(std::string_view key) const;

  Cabinet Clone() const;

 private:
  Entries entries_;
  // Its keys are views of those in `entries_`, whose nodes never move.
  std::unordered_map<std::string_view, Entries::iterator> index_;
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

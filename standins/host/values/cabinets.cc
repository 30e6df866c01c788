#include "standins/host/values/cabinets.h"

#include "standins/host/core/heap.h"
#include "standins/host/gate.h"

namespace standin {
namespace {

using Rec = QSCabinetRec;

struct Cloner {
  Rec::Value operator()(const Rec::Text& text) const { return std::make_unique<QSTextRec>(*text); }
  Rec::Value operator()(const Rec::Cabinet& cabinet) const { return cabinet->Clone(); }
  Rec::Value operator()(const auto& value) const { return value; }
};

bool Same(const Rec& a, const Rec& b);
bool Same(const Rec::String& a, const Rec::String& b) { return a.bytes == b.bytes; }
bool Same(const Rec::Binary& a, const Rec::Binary& b) { return a.bytes == b.bytes; }
bool Same(const Rec::Pointer& a, const Rec::Pointer& b) { return a.block == b.block; }
bool Same(const Rec::Text& a, const Rec::Text& b) { return a->units == b->units; }
bool Same(const Rec::Cabinet& a, const Rec::Cabinet& b) { return Same(*a, *b); }
bool Same(const auto& a, const auto& b) { return a == b; }

bool Same(const Rec& a, const Rec& b) {
  const auto isInB = [&b](const auto& entry) {
    return std::visit(
        [&]<typename Type>(const Type& value) {
          const Type* other = b.FindAs<Type>(entry.first);
          return other && Same(value, *other);
        },
        entry.second);
  };
  return a.AllEntries().size() == b.AllEntries().size() &&
         std::all_of(a.AllEntries().begin(), a.AllEntries().end(), isInB);
}

CabinetType TypeOf(const Rec::Value* value) {
  return value ? static_cast<CabinetType>(value->index()) : CabinetType::kAbsent;
}

template <typename Type>
Type Scalar(QSCabinet cabinet, const char* key, Type fallback) {
  const Type* value = CabinetOf(cabinet).FindAs<Type>(key);
  return value ? *value : fallback;
}

template <typename Owner>
typename Owner::pointer Nested(QSCabinet cabinet, const char* key) {
  const Owner* value = CabinetOf(cabinet).FindAs<Owner>(key);
  return value ? value->get() : nullptr;
}

namespace cabinets {

constexpr char kName[] = "cabinets";

QSCabinet New() { return Cabinets::Get().Lend(std::make_unique<Rec>()); }
QSCabinet Duplicate(QSCabinet cabinet) { return Cabinets::Get().Lend(CabinetOf(cabinet).Clone()); }
void Destroy(QSCabinet cabinet) { Cabinets::Get().loans.TakeBack(cabinet); }

void MakeEmpty(QSCabinet cabinet) { CabinetOf(cabinet).Clear(); }

void Remove(QSCabinet cabinet, const char* key) { CabinetOf(cabinet).Remove(key); }

QSBool Equal(QSCabinet a, QSCabinet b) { return Same(CabinetOf(a), CabinetOf(b)); }

uint32_t Count(QSCabinet cabinet) {
  return static_cast<uint32_t>(CabinetOf(cabinet).AllEntries().size());
}

QSBool HasKey(QSCabinet cabinet, const char* key) {
  return CabinetOf(cabinet).Find(key) != nullptr;
}

CabinetType GetType(QSCabinet cabinet, const char* key) {
  return TypeOf(CabinetOf(cabinet).Find(key));
}

QSBool Enumerate(QSCabinet cabinet, CabinetEnumProc proc, void* clientData) {
  for (const auto& [key, value] : CabinetOf(cabinet).AllEntries()) {
    if (!CallPlugin(proc, cabinet, key.c_str(), TypeOf(&value), clientData)) return false;
  }
  return true;
}

QSBool GetBool(QSCabinet cabinet, const char* key, QSBool fallback) {
  return Scalar<bool>(cabinet, key, fallback);
}

constexpr auto& GetInt = Scalar<int32_t>;
constexpr auto& GetInt64 = Scalar<int64_t>;
constexpr auto& GetAtom = Scalar<QSAtom>;
constexpr auto& GetReal = Scalar<double>;
constexpr auto& GetText = Nested<Rec::Text>;
constexpr auto& GetCabinet = Nested<Rec::Cabinet>;

const char* GetString(QSCabinet cabinet, const char* key) {
  const auto* value = CabinetOf(cabinet).FindAs<Rec::String>(key);
  return value ? value->bytes.c_str() : nullptr;
}

const void* GetBinary(QSCabinet cabinet, const char* key, uint32_t* length) {
  const auto* value = CabinetOf(cabinet).FindAs<Rec::Binary>(key);
  if (length) *length = value ? static_cast<uint32_t>(value->bytes.size()) : 0;
  return value ? value->bytes.data() : nullptr;
}

void* GetPointer(QSCabinet cabinet, const char* key) {
  const auto* value = CabinetOf(cabinet).FindAs<Rec::Pointer>(key);
  return value ? value->block.get() : nullptr;
}

template <typename Type>
void PutScalar(QSCabinet cabinet, const char* key, Type value) {
  CabinetOf(cabinet).Put(key, value);
}

constexpr auto& PutInt = PutScalar<int32_t>;
constexpr auto& PutInt64 = PutScalar<int64_t>;
constexpr auto& PutAtom = PutScalar<QSAtom>;
constexpr auto& PutReal = PutScalar<double>;

void PutBool(QSCabinet cabinet, const char* key, QSBool value) {
  PutScalar(cabinet, key, value != 0);
}

void PutNull(QSCabinet cabinet, const char* key) { PutScalar(cabinet, key, std::monostate()); }

void PutString(QSCabinet cabinet, const char* key, char* value) {
  if (!value) return PutNull(cabinet, key);
  std::string bytes(Terminated(value));
  if (bytes.starts_with(kUtf16Mark)) bytes += '\0';  // With the string's own, a zero unit.
  CabinetOf(cabinet).Put(key, Rec::String{std::move(bytes)});
  Heap::Get().TakeBack(value);
}

void PutText(QSCabinet cabinet, const char* key, QSText value) {
  CabinetOf(cabinet).Put(key, Texts::Get().loans.TakeBack(value));
}

void PutBinary(QSCabinet cabinet, const char* key, void* bytes, uint32_t length) {
  CabinetOf(cabinet).Put(key, Rec::Binary{{static_cast<char*>(bytes), length}});
  Heap::Get().TakeBack(bytes);
}

void PutPointer(QSCabinet cabinet, const char* key, const char* type, void* block) {
  CabinetOf(cabinet).Put(key, Rec::Pointer{type, Heap::Get().TakeBack(block)});
}

void PutCabinet(QSCabinet cabinet, const char* key, QSCabinet value) {
  CabinetOf(cabinet).Put(key, Cabinets::Get().loans.TakeBack(value));
}

}  // namespace cabinets
}  // namespace

constinit const CabinetOps kCabinetOps = {
    ENTRY(cabinets, New),        ENTRY(cabinets, Duplicate),  ENTRY_NEVER_RAISES(cabinets, Destroy),
    ENTRY(cabinets, MakeEmpty),  ENTRY(cabinets, Remove),     ENTRY(cabinets, Equal),
    ENTRY(cabinets, Count),      ENTRY(cabinets, HasKey),     ENTRY(cabinets, GetType),
    ENTRY(cabinets, Enumerate),  ENTRY(cabinets, GetBool),    ENTRY(cabinets, GetInt),
    ENTRY(cabinets, GetInt64),   ENTRY(cabinets, GetAtom),    ENTRY(cabinets, GetReal),
    ENTRY(cabinets, GetString),  ENTRY(cabinets, GetText),    ENTRY(cabinets, GetBinary),
    ENTRY(cabinets, GetPointer), ENTRY(cabinets, GetCabinet), ENTRY(cabinets, PutBool),
    ENTRY(cabinets, PutInt),     ENTRY(cabinets, PutInt64),   ENTRY(cabinets, PutAtom),
    ENTRY(cabinets, PutReal),    ENTRY(cabinets, PutNull),    ENTRY(cabinets, PutString),
    ENTRY(cabinets, PutText),    ENTRY(cabinets, PutBinary),  ENTRY(cabinets, PutPointer),
    ENTRY(cabinets, PutCabinet),
};

QSCabinet Cabinets::Lend(std::unique_ptr<QSCabinetRec> cabinet) {
  Gate::Get().Allocate();
  return loans.Lend(std::move(cabinet));
}

QSCabinetRec& CabinetOf(QSCabinet cabinet) {
  if (!cabinet) throw HostError(kHostErrBadParameter);
  return *cabinet;
}

}  // namespace standin

void QSCabinetRec::Put(std::string_view key, Value value) {
  if (const auto found = index_.find(key); found != index_.end()) {
    found->second->second = std::move(value);
    return;
  }
  const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
  index_.emplace(entry->first, entry);
}

void QSCabinetRec::Remove(std::string_view key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return;
  const Entries::iterator entry = found->second;
  index_.erase(found);
  entries_.erase(entry);
}

void QSCabinetRec::Clear() {
  index_.clear();
  entries_.clear();
}

const QSCabinetRec::Value* QSCabinetRec::Find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &found->second->second;
}

std::string QSCabinetRec::StringAt(std::string_view key) const {
  const String* value = FindAs<String>(key);
  return value ? value->bytes : std::string();
}

QSCabinetRec::Cabinet QSCabinetRec::Clone() const {
  auto copy = std::make_unique<QSCabinetRec>();
  for (const auto& [key, value] : entries_) copy->Put(key, std::visit(standin::Cloner(), value));
  return copy;
}

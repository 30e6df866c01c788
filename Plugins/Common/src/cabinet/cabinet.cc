#include "cabinet/cabinet.h"

#include <algorithm>
#include <limits>

#include "host/tables.h"
#include "platform/morvane/qs_extra.h"
#include "strings/dual_string.h"

namespace veltr {
namespace {

constexpr uint32_t kLongestTextList = 199;
constexpr uint32_t kLargestBinary = std::numeric_limits<int32_t>::max();

constexpr std::pair<const char*, int32_t CabinetRect::*> kRectSides[] = {
    {"left", &CabinetRect::left},
    {"top", &CabinetRect::top},
    {"right", &CabinetRect::right},
    {"bottom", &CabinetRect::bottom},
};

const CabinetOps& Ops() { return gQSExtraHFT->cabinets; }

}  // namespace

bool ForEachCabinetEntry(QSCabinet cabinet,
                         std::function<bool(const char* key, CabinetType type)> visit) {
  const auto proc = [](QSCabinet, const char* key, CabinetType type, void* visitor) -> QSBool {
    return (*static_cast<decltype(visit)*>(visitor))(key, type);
  };
  return Ops().Enumerate(cabinet, proc, &visit);
}

CCabinet& CCabinet::operator=(CCabinet other) {
  cabinet_ = std::move(other.cabinet_);
  return *this;
}

void CCabinet::EnsureCabinet() {
  if (!cabinet_) cabinet_ = NewCabinet();
}

void CCabinet::MakeEmpty(bool create) {
  if (cabinet_) {
    Ops().MakeEmpty(Handle());
  } else if (create) {
    EnsureCabinet();
  }
}

// The copy comes first: the source may lie within the cabinet that goes.
void CCabinet::AssignCopy(QSCabinet source) {
  cabinet_.reset(source ? Ops().Duplicate(source) : nullptr);
}

bool CCabinet::IsEqual(QSCabinet other) const {
  return cabinet_ && other ? Ops().Equal(Handle(), other) != 0 : Handle() == other;
}

bool CCabinet::HasKey(const char* key) const { return Get(Ops().HasKey, key, false); }

int32_t CCabinet::NumKeys() const {
  return cabinet_ ? static_cast<int32_t>(Ops().Count(Handle())) : 0;
}

const char* CCabinet::KeyAtIndex(int32_t index, CabinetType* type) const {
  if (index < 0 || index >= NumKeys()) return nullptr;
  const char* found = nullptr;
  ForEachCabinetEntry(Handle(), [&](const char* key, CabinetType entryType) {
    if (index-- > 0) return true;
    found = key;
    if (type) *type = entryType;
    return false;
  });
  return found;
}

CabinetType CCabinet::ValueType(const CabinetKey& key) const {
  return Get(Ops().GetType, key.Text(), CabinetType::kAbsent);
}

void CCabinet::RemoveKey(const char* key) {
  if (cabinet_ && key) Ops().Remove(Handle(), key);
}

bool CCabinet::GetBool(const char* key, bool fallback) const {
  return Get(Ops().GetBool, key, fallback, fallback);
}

int32_t CCabinet::GetInt(const char* key, int32_t fallback) const {
  return Get(Ops().GetInt, key, fallback, fallback);
}

int64_t CCabinet::GetInt64(const char* key, int64_t fallback) const {
  return Get(Ops().GetInt64, key, fallback, fallback);
}

QSAtom CCabinet::GetAtom(const char* key, QSAtom fallback) const {
  return Get(Ops().GetAtom, key, fallback, fallback);
}

double CCabinet::GetReal(const char* key, double fallback) const {
  return Get(Ops().GetReal, key, fallback, fallback);
}

const char* CCabinet::GetString(const char* key) const {
  return Get(Ops().GetString, key, nullptr);
}

void* CCabinet::GetPointer(const char* key) const { return Get(Ops().GetPointer, key, nullptr); }

QSText CCabinet::GetText(const CabinetKey& key) const {
  return Get(Ops().GetText, key.Text(), nullptr);
}

void CCabinet::GetText(const CabinetKey& key, TextWrapper& out) const {
  out = TextWrapper(GetText(key));
}

const void* CCabinet::GetBinary(const char* key, uint32_t* length) const {
  if (length) *length = 0;
  return Get(Ops().GetBinary, key, nullptr, length);
}

QSCabinet CCabinet::GetCabinet(const CabinetKey& key) const {
  return Get(Ops().GetCabinet, key.Text(), nullptr);
}

void CCabinet::GetCabinetCopy(const CabinetKey& key, CCabinet& target) const {
  target.AssignCopy(GetCabinet(key));
}

void CCabinet::GetRect(CabinetRect& rect) const {
  rect.left = rect.top = 0;
  if (!cabinet_) return;
  for (const auto& [key, side] : kRectSides) rect.*side = GetInt(key, 0);
}

int32_t CCabinet::GetTextList(std::vector<TextWrapper>& texts) const {
  texts.clear();
  for (uint32_t index = 0; index < kLongestTextList && HasIndexKey(index); ++index) {
    texts.emplace_back(GetText(index));
  }
  return static_cast<int32_t>(texts.size());
}

bool CCabinet::PrepareToPut(const char* key) {
  if (key) EnsureCabinet();
  return key != nullptr;
}

void CCabinet::PutBool(const char* key, bool value) {
  if (PrepareToPut(key)) Ops().PutBool(Handle(), key, value);
}

void CCabinet::PutInt(const char* key, int32_t value) {
  if (PrepareToPut(key)) Ops().PutInt(Handle(), key, value);
}

void CCabinet::PutInt64(const char* key, int64_t value) {
  if (PrepareToPut(key)) Ops().PutInt64(Handle(), key, value);
}

void CCabinet::PutAtom(const char* key, QSAtom value) {
  if (PrepareToPut(key)) Ops().PutAtom(Handle(), key, value);
}

void CCabinet::PutReal(const char* key, double value) {
  if (PrepareToPut(key)) Ops().PutReal(Handle(), key, value);
}

void CCabinet::PutString(const char* key, const char* value) {
  PutStringOwned(key, value ? NewHeapString(DualStrView(value)) : nullptr);
}

void CCabinet::PutStringOwned(const char* key, HeapPtr<char> value) {
  if (PrepareToPut(key)) HandOver(Ops().PutString, std::move(value), Handle(), key);
}

void CCabinet::PutBinary(const char* key, const void* bytes, uint32_t length) {
  if (!PrepareToPut(key)) return;
  length = std::min(length, kLargestBinary);
  HeapPtr<char> copy = NewHeapString({static_cast<const char*>(bytes), length});
  HandOver([&](void* block) { Ops().PutBinary(Handle(), key, block, length); }, std::move(copy));
}

void CCabinet::PutText(const CabinetKey& key, UniqueText text) {
  if (!PrepareToPut(key.Text())) return;
  if (gQSExtraHFT->texts.IsEmpty(text.get())) return RemoveKey(key.Text());
  HandOver(Ops().PutText, std::move(text), Handle(), key.Text());
}

void CCabinet::PutTextCopy(const CabinetKey& key, QSText text) {
  PutText(key, UniqueText(text ? gQSExtraHFT->texts.Duplicate(text) : nullptr));
}

void CCabinet::PutCabinet(const CabinetKey& key, UniqueCabinet cabinet) {
  if (!PrepareToPut(key.Text())) return;
  if (!cabinet) return Ops().PutNull(Handle(), key.Text());
  HandOver(Ops().PutCabinet, std::move(cabinet), Handle(), key.Text());
}

void CCabinet::PutRect(const CabinetRect& rect) {
  EnsureCabinet();
  for (const auto& [key, side] : kRectSides) {
    if (rect.*side != 0) {
      PutInt(key, rect.*side);
    } else {
      RemoveKey(key);
    }
  }
}

void CCabinet::PutTextList(const std::vector<TextWrapper>& texts) {
  MakeEmpty(/*create=*/true);
  for (uint32_t index = 0; index < texts.size(); ++index) PutTextCopy(index, texts[index].text);
}

// Copied first: the text may be one of the cabinet's own.
void CCabinet::PutSingleText(QSText text) { PutTextList({TextWrapper(text)}); }

}  // namespace veltr

#include "cabinet/cab_nox.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_set>

#include "host/callback.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/core.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

constexpr int kDeepestNesting = 256;
// A few dictionaries, each naming the next twice, would otherwise expand into more copies than any
// memory holds, and read a stream that they share as many times.
constexpr uint64_t kMostCopiedValues = 65536;
constexpr uint64_t kMostCopiedBytes = uint64_t{16} << 20;
constexpr uint32_t kInitialCapacity = 8;

const CabinetOps& Cabinets() { return gQSExtraHFT->cabinets; }

void CheckDepth(int depth) {
  if (depth > kDeepestNesting) RaiseHostError(kHostErrBadParameter);
}

using EntryVisitor = std::function<void(CNoxObj key, CNoxObj value)>;

QSBool VisitEntry(NoxObjHandle key, NoxObjHandle value, void* visitor) {
  (*static_cast<EntryVisitor*>(visitor))(CNoxObj(key), CNoxObj(value));
  return true;
}

void ForEachNoxEntry(CNoxObj container, EntryVisitor visit) {
  const ScopedHostCallback callback(VisitEntry);
  if (!gNoxHFT->objects.Enumerate(container.Handle(), callback.Get(), &visit)) {
    RaiseHostError(kHostErrGeneral);
  }
}

}  // namespace

// What one conversion to a cabinet has converted. A cabinet owns what it holds, so an object that
// the conversion meets again is copied again, and those copies are what it counts.
class CCabNox::Conversion {
 public:
  // True the first time that the object is met.
  bool IsFirstMeeting(CNoxObj object) { return met_.insert(object.Handle()).second; }

  void CountCopiedValue() { Count(copiedValues_, 1, kMostCopiedValues); }
  void CountCopiedBytes(uint32_t count) { Count(copiedBytes_, count, kMostCopiedBytes); }

 private:
  static void Count(uint64_t& total, uint64_t count, uint64_t most) {
    total += count;
    if (total > most) RaiseHostError(kHostErrBadParameter);
  }

  std::unordered_set<NoxObjHandle> met_;
  uint64_t copiedValues_ = 0;
  uint64_t copiedBytes_ = 0;
};

bool CabinetKeysAreIndexes(QSCabinet cabinet) {
  uint32_t position = 0;
  return ForEachCabinetEntry(cabinet, [&position](const char* key, CabinetType) {
    uint32_t index = 0;
    return std::from_chars(key, key + std::strlen(key), index).ec == std::errc() &&
           index == position++;
  });
}

bool IsAtomInList(QSAtom atom, const QSAtom* list) {
  for (; list && *list != kNullAtom; ++list) {
    if (*list == atom) return true;
  }
  return false;
}

CNoxObj CCabNox::CabinetToNox(QSCabinet cabinet, CNoxDoc document, bool direct, bool arrays) {
  direct_ = direct;
  arrays_ = arrays;
  return TryHostOr(CNoxObj(), [&] { return ToContainer(cabinet, document, 1); });
}

CNoxObj CCabNox::ToContainer(QSCabinet cabinet, CNoxDoc document, int depth) const {
  CheckDepth(depth);
  const bool isArray = arrays_ && CabinetKeysAreIndexes(cabinet);
  const CNoxObj container = isArray ? document.NewArray(kInitialCapacity, /*indirect=*/false)
                                    : document.NewDict(kInitialCapacity, !direct_);
  if (container.GetType() != (isArray ? NoxType::kArray : NoxType::kDict)) return {};

  ForEachCabinetEntry(cabinet, [&](const char* key, CabinetType type) {
    const std::optional<CNoxObj> value = ToObject(cabinet, key, type, document, depth);
    if (value && isArray) container.ArrayPut(container.ArrayLength(), *value);
    if (value && !isArray) container.DictPut(gCoreHFT->atoms.FromString(key), *value);
    return true;
  });
  return container;
}

std::optional<CNoxObj> CCabNox::ToObject(QSCabinet cabinet, const char* key, CabinetType type,
                                         CNoxDoc document, int depth) const {
  constexpr bool kIndirect = false;
  const CabinetOps& from = Cabinets();
  switch (type) {
    case CabinetType::kBool: return document.NewBoolean(from.GetBool(cabinet, key, 0), kIndirect);
    case CabinetType::kInt: return document.NewInteger(from.GetInt(cabinet, key, 0), kIndirect);
    case CabinetType::kInt64:
      return document.NewInteger64(from.GetInt64(cabinet, key, 0), kIndirect);
    case CabinetType::kAtom: return document.NewName(from.GetAtom(cabinet, key, 0), kIndirect);
    case CabinetType::kReal: {
      const QSFixed value = gMorvSupportHFT->fixed.FromFloat(from.GetReal(cabinet, key, 0));
      return CNoxObj(gNoxHFT->objects.NewFixed(document.Handle(), kIndirect, value));
    }
    case CabinetType::kString:
      return document.NewStringFromCString(from.GetString(cabinet, key), kIndirect,
                                           kNoxStringLiteral);
    case CabinetType::kText:
      return document.NewStringFromText(from.GetText(cabinet, key), kIndirect, kNoxStringLiteral);
    case CabinetType::kCabinet:
      return ToContainer(from.GetCabinet(cabinet, key), document, depth + 1);
    case CabinetType::kNull: return CNoxObj();
    case CabinetType::kBinary:
    case CabinetType::kPointer:
    case CabinetType::kAbsent: break;
  }
  return std::nullopt;
}

UniqueCabinet CCabNox::NoxToCabinet(CNoxObj object, bool binary) const {
  return TryHostOr(nullptr, [&] {
    Conversion conversion;
    conversion.IsFirstMeeting(object);
    return ToCabinet(object, binary, {1, false}, conversion);
  });
}

UniqueCabinet CCabNox::ToCabinet(CNoxObj container, bool binary, Place place,
                                 Conversion& conversion) const {
  CheckDepth(place.depth);
  CCabinet cabinet(NewCabinet());
  const bool isArray = container.GetType() == NoxType::kArray;
  uint32_t position = 0;
  ForEachNoxEntry(container, [&](CNoxObj key, CNoxObj value) {
    if (isArray) {
      return Store(cabinet, CabinetKey(position++).Text(), value, binary, place, conversion);
    }
    const QSAtom name = key.NameValue();
    Store(cabinet, gCoreHFT->atoms.GetString(name), value,
          binary || IsAtomInList(name, binaryKeys_), place, conversion);
  });
  return UniqueCabinet(cabinet.Forget());
}

void CCabNox::Store(CCabinet& cabinet, const char* key, CNoxObj value, bool binary, Place place,
                    Conversion& conversion) const {
  const NoxType type = value.GetType();
  const bool mayBeShared =
      type == NoxType::kDict || type == NoxType::kArray || type == NoxType::kStream;
  const Place inside = {place.depth + 1,
                        place.copy || (mayBeShared && !conversion.IsFirstMeeting(value))};
  if (inside.copy) conversion.CountCopiedValue();
  uint32_t length = 0;
  switch (type) {
    case NoxType::kNull: return Cabinets().PutNull(cabinet.Handle(), key);
    case NoxType::kInteger: return cabinet.PutInt(key, value.IntegerValue());
    case NoxType::kBoolean: return cabinet.PutBool(key, value.BooleanValue());
    case NoxType::kName: return cabinet.PutAtom(key, value.NameValue());
    case NoxType::kReal:
      return cabinet.PutReal(
          key, gMorvSupportHFT->fixed.ToFloat(gNoxHFT->objects.FixedValue(value.Handle())));
    case NoxType::kString: {
      const char* bytes = value.StringValue(&length);
      if (binary) return cabinet.PutBinary(key, bytes, length);
      // Not CCabinet::PutText, which would drop an empty string.
      UniqueText text(gQSExtraHFT->texts.FromSizedPdfText(bytes, length));
      return HandOver(Cabinets().PutText, std::move(text), cabinet.Handle(), key);
    }
    case NoxType::kDict:
    case NoxType::kArray:
      return cabinet.PutCabinet(key, ToCabinet(value, binary, inside, conversion));
    case NoxType::kStream: {
      // Its stored length is counted first, so that a large stream is not read again in vain.
      const auto stored = static_cast<uint32_t>(std::max(value.StreamLength(), 0));
      if (inside.copy) conversion.CountCopiedBytes(stored);
      const HeapPtr<char> content = StreamReadAll(value.Handle(), &length);
      if (inside.copy) conversion.CountCopiedBytes(length - std::min(length, stored));
      return cabinet.PutBinary(key, content.get(), length);
    }
  }
}

}  // namespace veltr

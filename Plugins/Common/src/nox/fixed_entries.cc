#include "nox/fixed_entries.h"

#include <initializer_list>
#include <limits>

#include "host/frame.h"
#include "host/tables.h"

namespace veltr {
namespace {

void WriteNumbers(CNoxDoc document, CNoxObj dict, QSAtom key,
                  std::initializer_list<QSFixed> values) {
  const CNoxObj array = document.NewArray(values.size(), /*indirect=*/false);
  uint32_t index = 0;
  for (const QSFixed value : values) {
    array.ArrayPut(index++, CNoxObj(gNoxHFT->objects.NewFixed(document.Handle(), false, value)));
  }
  dict.DictPut(key, array);
}

CNoxObj GetOrCreateEntry(CNoxObj dict, QSAtom key, NoxType type, bool indirect) {
  constexpr uint32_t kDictCapacity = 2;
  CNoxObj value = dict.DictGet(key);
  if (value.GetType() == type) return value;
  const CNoxDoc document(dict);
  value = type == NoxType::kArray ? document.NewArray(0, indirect)
                                  : document.NewDict(kDictCapacity, indirect);
  dict.DictPut(key, value);
  return value;
}

}  // namespace

QSFixed NoxNumberToFixed(CNoxObj number) {
  constexpr int32_t kLargestWhole = 32767;
  const NoxType type = number.GetType();
  if (type == NoxType::kReal) return gNoxHFT->objects.FixedValue(number.Handle());
  if (type != NoxType::kInteger) RaiseHostError(kHostErrBadNumber);

  const int32_t value = number.IntegerValue();
  if (value < -kLargestWhole) return std::numeric_limits<QSFixed>::min();
  return value > kLargestWhole ? std::numeric_limits<QSFixed>::max() : value * kFixedOne;
}

CNoxObj GetOrCreateArrayEntry(CNoxObj dict, QSAtom key, bool indirect) {
  return GetOrCreateEntry(dict, key, NoxType::kArray, indirect);
}

CNoxObj GetOrCreateDictEntry(CNoxObj dict, QSAtom key, bool indirect) {
  return GetOrCreateEntry(dict, key, NoxType::kDict, indirect);
}

void ReadMatrixEntry(CNoxObj dict, QSAtom key, FixedMatrix* matrix) {
  const CNoxObj array = dict.DictGet(key);
  const auto at = [&](uint32_t i) {
    return gNoxHFT->objects.FixedValue(array.ArrayGet(i).Handle());
  };
  *matrix = array.GetType() == NoxType::kArray
                ? FixedMatrix{at(0), at(1), at(2), at(3), at(4), at(5)}
                : kIdentityMatrix;
}

void WriteMatrixEntry(CNoxDoc document, CNoxObj dict, QSAtom key, const FixedMatrix& matrix) {
  WriteNumbers(document, dict, key, {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f});
}

void ReadRectArray(CNoxObj array, FixedRect* rect) {
  *rect = {};
  if (array.GetType() != NoxType::kArray) return;
  const auto at = [&](uint32_t i) { return NoxNumberToFixed(array.ArrayGet(i)); };
  TryHost([&] { SetFixedRect(rect, at(0), at(1), at(2), at(3)); });
}

void ReadRectEntry(CNoxObj dict, QSAtom key, FixedRect* rect) {
  *rect = {};
  TryHost([&] { ReadRectArray(dict.DictGet(key), rect); });
}

void WriteRectEntry(CNoxDoc document, CNoxObj dict, QSAtom key, const FixedRect& rect) {
  WriteNumbers(document, dict, key, {rect.left, rect.bottom, rect.right, rect.top});
}

}  // namespace veltr

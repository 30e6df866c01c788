/*
 * Measures, copies, appends and compares strings whose width, one byte or two, is found from their
 * mark. The public functions pick a width and hand over to a few shared routines: one loop does
 * the ordered comparisons, and one does the padded copies. Unbounded forms pass kUnlimited to the
 * bounded ones. A width chosen at the start holds for the whole operation, so texts of different
 * forms are compared byte by byte.
 */
#include "strings/dual_string.h"

#include <algorithm>
#include <cstring>

#include "strings/characters.h"
#include "strings/units.h"

namespace veltr {
namespace {

using units::kNarrow;
using units::kUnlimited;
using units::kWide;
using units::Require;
using units::WidthOf;

enum class Case { kExact, kIgnored };

size_t CommonWidth(const char* a, const char* b) { return std::min(WidthOf(a), WidthOf(b)); }

// The unit at `unit`, or its high byte when `count` allows for no more.
char16_t SortKey(const char* unit, size_t width, size_t count, Case letterCase) {
  // An odd `count` ends in the middle of a unit: with 3, the first unit is compared whole and then
  // just the high bytes of the second, without folding case.
  if (count < width) return static_cast<char16_t>(static_cast<uint8_t>(*unit) << 8);
  const char16_t value = width == kWide ? units::BigEndian(unit) : static_cast<uint8_t>(*unit);
  return letterCase == Case::kIgnored ? ToAsciiLower(value) : value;
}

int32_t Compare(const char* a, const char* b, size_t width, size_t count, Case letterCase) {
  Require(a, b, count);
  for (;; a += width, b += width, count -= width) {
    const char16_t keyA = SortKey(a, width, count, letterCase);
    const char16_t keyB = SortKey(b, width, count, letterCase);
    if (keyA != keyB) return keyA < keyB ? -1 : 1;
    // Equal zero keys mean that both texts ended together. Testing `count` before the loop
    // subtracts from it also keeps it from wrapping below zero. For "ab" and "abc" the third keys
    // are 0 and 'c', which gives -1.
    if (keyA == 0 || count <= width) return 0;
  }
}

void CopyPadded(char* dest, const char* source, size_t size, size_t width) {
  Require(dest, source, size);
  // Holds back one unit for the terminator, which the zero fill then supplies: "hello" into 4
  // bytes copies "hel". A size below one unit gives nothing but zeros.
  const size_t length = size < width ? 0 : units::Length(source, width, size - width);
  std::memmove(dest, source, length);
  std::memset(dest + length, 0, size - length);
}

}  // namespace

std::string_view DualStrView(const char* text) {
  return text ? std::string_view(text, units::Length(text, WidthOf(text))) : std::string_view();
}

int32_t DualStrLen(const char* text) { return static_cast<int32_t>(DualStrView(text).size()); }

int32_t UCSByteLen(const void* text) {
  return text ? static_cast<int32_t>(units::Length(static_cast<const char*>(text), kWide)) : 0;
}

bool DualStrIsEmpty(const char* text) {
  if (IsMarked(text)) return units::IsEnd(text + kWide, kWide);
  return !text || *text == 0;
}

int32_t UCSMarkedByteLen(const char* text) {
  if (!IsMarked(text)) return -1;
  const std::string_view bytes = DualStrView(text);
  // An ASCII letter has a zero high byte, 'A' being 00 41, so marked text that contains one
  // answers -1.
  return bytes.find('\0') == std::string_view::npos ? static_cast<int32_t>(bytes.size()) : -1;
}

HeapPtr<char> DualStrDup(const char* text) {
  if (!text) return nullptr;
  const auto size = static_cast<uint32_t>(DualStrView(text).size() + kWide);
  HeapPtr<char> copy(static_cast<char*>(HeapAllocZeroed(1, size)));
  // The check on `dest` in DualStrCpy is what raises when the allocation gave null.
  DualStrCpy(copy.get(), text);
  return copy;
}

char* DualStrCpy(char* dest, const char* source) {
  Require(dest, source);
  units::Copy(dest, kUnlimited, source, WidthOf(source));
  return dest;
}

char* DualStrCat(char* dest, const char* source) {
  DualStrLCat(dest, source, kUnlimited);
  return dest;
}

void DualStrLCpy(char* dest, const char* source, size_t size) {
  CopyPadded(dest, source, size, WidthOf(source));
}

void StrLCpy(char* dest, const char* source, size_t size) {
  CopyPadded(dest, source, size, kNarrow);
}

bool DualStrLCat(char* dest, const char* source, size_t size) {
  Require(dest, source, size);
  // One byte cannot hold a mark, so `dest` is then measured as bytes.
  const size_t width = size < kWide ? kNarrow : WidthOf(dest);
  const size_t length = units::Length(dest, width, size);
  // No terminator lies within `size`; `dest` is left as it was.
  if (length == units::Whole(size, width)) return false;
  // The forms differ, so nothing is copied, and the answer just tells whether the source would
  // have had room. An empty `dest` has no mark and therefore does not take marked text.
  if (width != WidthOf(source)) return DualStrView(source).size() < size - length;
  // The source's mark is skipped, since `dest` already starts with one.
  return units::Copy(dest + length, size - length, width == kWide ? source + kWide : source, width);
}

int32_t DualStrCmp(const char* a, const char* b) { return DualStrNCmp(a, b, kUnlimited); }

int32_t DualStrICmp(const char* a, const char* b) {
  return Compare(a, b, CommonWidth(a, b), kUnlimited, Case::kIgnored);
}

int32_t DualStrNCmp(const char* a, const char* b, size_t count) {
  return Compare(a, b, CommonWidth(a, b), count, Case::kExact);
}

int32_t UCSBENCmp(const char* a, const char* b, size_t count) {
  return Compare(a, b, kWide, count, Case::kExact);
}

int32_t UCSBENICmp(const char* a, const char* b, size_t count) {
  return Compare(a, b, kWide, count, Case::kIgnored);
}

bool DualStrEqual(const char* a, const char* b) { return a && b ? DualStrCmp(a, b) == 0 : a == b; }

}  // namespace veltr

/*
 * Copies, appends and measures strings within a stated buffer size and reports trouble through an
 * optional callback. Each string function builds a Call with its own name and unit width, has the
 * arguments admitted, and then lets the Call do the work. Failed checks answer -1, but text that
 * was merely cut is reported and still counts as done. The memory copy stands apart: it uses the
 * handler functions in `os` and answers errno values.
 */
#include "strings/safe_string.h"

#include <cerrno>
#include <cstring>

#include "strings/dual_string.h"
#include "strings/units.h"

namespace veltr {
namespace {

using units::kNarrow;
using units::kUnlimited;
using units::kWide;

constexpr int32_t kDone = 0;
constexpr int32_t kRefused = -1;

constexpr wchar_t kBadParameter[] = L"Bad parameter";
constexpr wchar_t kTooLong[] = L"String greater than maxSize";
constexpr wchar_t kTooSmall[] = L"Destination too small";
constexpr wchar_t kNotTerminated[] = L"Destination not null terminated";
constexpr wchar_t kNotUnicode[] = L"Bad Param: Required unicode string";

// One call of a public function: its name in reports, where they go, and the width of its text.
struct Call {
  void Report(const wchar_t* message) const {
    // Without a callback the message is dropped; the return value stays the same.
    if (callback) callback(message, function, nullptr, 0, 0);
  }

  int32_t Refuse(const wchar_t* message) const {
    Report(message);
    return kRefused;
  }

  // False, with the destination emptied if it has room for that, when an argument is unusable.
  bool Admit(char* dest, size_t size, const char* source, bool countIsValid = true) const {
    // `dest` must hold at least one terminator of this width, or it is not written to.
    const bool hasRoom = dest && size >= width;
    if (hasRoom && source && countIsValid) return true;
    if (hasRoom) units::Terminate(dest, width);
    Report(kBadParameter);
    return false;
  }

  size_t Measure(const char* text, size_t maxSize) const {
    if (!text) {
      Report(kBadParameter);
      return 0;
    }
    const size_t length = units::Length(text, width, maxSize);
    // A length that fills the whole range means that no terminator was found: "abc" with a
    // `maxSize` of 3 is reported as too long and answers 3.
    if (length < units::Whole(maxSize, width)) return length;
    Report(kTooLong);
    return maxSize;
  }

  int32_t Copy(char* dest, size_t size, const char* source, size_t count = kUnlimited) const {
    // The message is the only sign of a cut, since the result is kDone either way.
    if (!units::Copy(dest, size, source, width, count)) Report(kTooSmall);
    return kDone;
  }

  int32_t Append(char* dest, size_t size, const char* source, size_t count = kUnlimited) const {
    const size_t length = units::Length(dest, width, size);
    // Needs an admitted `dest`: because `size` holds at least one unit, stepping back by one below
    // stays inside the buffer when no terminator is found.
    if (length < units::Whole(size, width))
      return Copy(dest + length, size - length, source, count);
    // Unterminated bytes are emptied; UTF-16 text loses only its last unit.
    units::Terminate(width == kNarrow ? dest : dest + length - kWide, width);
    return Refuse(kNotTerminated);
  }

  const wchar_t* function;
  size_t width;
  SafeStringCallback callback;
};

// An empty text counts as Unicode without a mark, provided that its first two bytes are zero.
bool IsUnicode(const char* text) { return IsMarked(text) || units::IsEnd(text, kWide); }

bool IsWholeUnits(size_t count) { return count > 0 && count % kWide == 0; }

}  // namespace

size_t QSstrnlen_safe(const char* text, size_t maxSize, SafeStringCallback callback) {
  // The size is tested first so that the mark is not looked for in fewer than two bytes. Reports
  // on marked text carry the other function's name.
  if (maxSize >= kWide && IsMarked(text)) return miUCSStrlen_safe(text, maxSize, callback);
  return Call{L"QSstrnlen_safe", kNarrow, callback}.Measure(text, maxSize);
}

size_t miUCSStrlen_safe(const char* text, size_t maxSize, SafeStringCallback callback) {
  return Call{L"miUCSStrlen_safe", kWide, callback}.Measure(text, maxSize);
}

int32_t QSstrcpy_safe(char* dest, size_t size, const char* source, SafeStringCallback callback) {
  // Works by bytes even on marked text, which therefore ends at its first zero byte.
  const Call call{L"QSstrcpy_safe", kNarrow, callback};
  return call.Admit(dest, size, source) ? call.Copy(dest, size, source) : kRefused;
}

int32_t QSstrcat_safe(char* dest, size_t size, const char* source, SafeStringCallback callback) {
  // A null destination of size 0 is accepted silently here, while QSstrcpy_safe refuses it.
  if (!dest && size == 0) return kDone;
  const Call call{L"QSstrcat_safe", kNarrow, callback};
  return call.Admit(dest, size, source) ? call.Append(dest, size, source) : kRefused;
}

int32_t QSstrncpy_safe(char* dest, size_t size, const char* source, size_t count,
                       SafeStringCallback callback) {
  if (!dest && size == 0 && count == 0) return kDone;
  const Call call{L"QSstrncpy_safe", kNarrow, callback};
  return call.Admit(dest, size, source) ? call.Copy(dest, size, source, count) : kRefused;
}

int32_t QSstrncat_safe(char* dest, size_t size, const char* source, size_t count,
                       SafeStringCallback callback) {
  if (!dest && size == 0 && count == 0) return kDone;
  const Call call{L"QSstrncat_safe", kNarrow, callback};
  // Comes before the test of `count`, so a null source is refused even when nothing would be
  // appended.
  if (!call.Admit(dest, size, source)) return kRefused;
  // Nothing to append, so the destination need not even be terminated.
  return count == 0 ? kDone : call.Append(dest, size, source, count);
}

int32_t miUCSStrcpy_safe(char* dest, size_t size, const char* source, SafeStringCallback callback) {
  const Call call{L"miUCSStrcpy_safe", kWide, callback};
  return call.Admit(dest, size, source) ? call.Copy(dest, size, source) : kRefused;
}

int32_t miUCSStrcat_safe(char* dest, size_t size, const char* source, SafeStringCallback callback) {
  const Call call{L"miUCSStrcat_safe", kWide, callback};
  if (!call.Admit(dest, size, source)) return kRefused;
  // `dest` keeps its text in this case, unlike in a refusal by Admit.
  if (!IsUnicode(dest) || !IsUnicode(source)) return call.Refuse(kBadParameter);
  // The source's mark is dropped even if `dest` is empty and has none.
  return call.Append(dest, size, IsMarked(source) ? source + kWide : source);
}

int32_t miUCSStrncpy_safe(char* dest, size_t size, const char* source, size_t count,
                          SafeStringCallback callback) {
  const Call call{L"miUCSStrncpy_safe", kWide, callback};
  // An odd or zero `count` is treated like a null argument, which also empties `dest`.
  if (!call.Admit(dest, size, source, IsWholeUnits(count))) return kRefused;
  // `count` includes the terminator: 6 lets two units through, and a mark is one of them.
  return call.Copy(dest, size, source, count - kWide);
}

int32_t miUCSStrncat_safe(char* dest, size_t size, const char* source, size_t count,
                          SafeStringCallback callback) {
  const Call call{L"miUCSStrncat_safe", kWide, callback};
  if (!call.Admit(dest, size, source, IsWholeUnits(count))) return kRefused;
  if (!IsUnicode(dest) || !IsUnicode(source)) return call.Refuse(kNotUnicode);
  if (count <= 2 * kWide) return kDone;  // No more than a mark and a terminator.
  // The source keeps its mark when `dest` is empty and unmarked, so the result is marked text.
  const size_t skipped = IsMarked(dest) && IsMarked(source) ? kWide : 0;
  // With a `count` of 8 and both texts marked, 8 - 2 - 2 leaves 4 bytes, or two units. The check
  // above rules out a result below zero.
  return call.Append(dest, size, source + skipped, count - skipped - kWide);
}

int32_t QSmemcpy_safe(void* dest, size_t size, const void* source, size_t count,
                      SafeStringCallback callback) {
  os::InstallInvalidParameterHandler(callback);
  // Nothing to copy is a success even with null pointers, though the handler is installed by then.
  if (count == 0) return kDone;
  if (dest && source && count <= size) {
    std::memcpy(dest, source, count);
    return kDone;
  }
  // On failure the whole destination is cleared, not just its first byte, so no old content
  // remains.
  if (dest) std::memset(dest, 0, size);
  // ERANGE stands for a destination that is too small, EINVAL for a null pointer.
  const int32_t error = dest && source ? ERANGE : EINVAL;
  os::ReportInvalidParameter(error);
  return error;
}

}  // namespace veltr

/*
 * Finds characters and substrings in byte text, in big-endian UTF-16 and in host-order UTF-16. The
 * dual functions check for a mark and pass marked text to the big-endian unit search, or else use
 * the C library. The searches for a last match repeat the search for the first one, restarting
 * behind the previous hit.
 */
#include "strings/dual_search.h"

#include <cstring>

#include "strings/characters.h"
#include "strings/dual_string.h"
#include "strings/units.h"

namespace veltr {
namespace {

using units::kWide;
using units::Require;

// Reads the character at `text` and steps over it.
uint32_t TakeCodePoint(const char16_t*& text) {
  // `text` must not stand at the terminator, because the first unit is stepped over unchecked.
  const char16_t first = *text++;
  return IsSurrogate(first) && *text != 0 ? JoinSurrogates(first, *text++) : first;
}

}  // namespace

const char* DualStrChr(const char* text, uint32_t character) {
  Require(text);
  if (IsMarked(text)) return UCSBEFindUnit(text, character);
  // Only the low byte of `character` counts here. A zero finds the terminator, whereas in marked
  // text it finds nothing.
  return std::strchr(text, static_cast<char>(character));
}

const char* DualStrLastChr(const char* text, uint32_t character) {
  if (!IsMarked(text)) return DualStrRChr(text, static_cast<char>(character));
  const char* last = nullptr;
  while (const char* next = UCSBEFindUnit(last ? last + kWide : text, character)) last = next;
  return last;
}

const char* DualStrRChr(const char* text, char byte) {
  Require(text);
  return std::strrchr(text, byte);
}

const char* DualStrStr(const char* haystack, const char* needle) {
  Require(haystack, needle);
  return std::strstr(haystack, needle);
}

int32_t DualStrCount(const char* text, const char* pattern) {
  // Empty text is answered before the pattern is measured, so an empty pattern raises only when
  // there is text to search.
  if (!text || !pattern || IsMarked(text) || IsMarked(pattern) || *text == 0) return 0;
  const size_t length = std::strlen(pattern);
  Require(length);
  int32_t count = 0;
  // Restarting behind the match counts "aa" twice in "aaaa", not three times.
  for (; const char* match = std::strstr(text, pattern); text = match + length) ++count;
  return count;
}

const char* UCSBEFindUnit(const char* text, uint32_t unit) {
  for (; text && !units::IsEnd(text, kWide); text += kWide) {
    if (units::BigEndian(text) == unit) return text;
  }
  return nullptr;
}

const char* UCSBEStrStr(const char* haystack, const char* needle) {
  Require(haystack, needle);
  const size_t length = units::Length(needle, kWide);
  Require(length);
  for (; !units::IsEnd(haystack, kWide); haystack += kWide) {
    // `length` leaves out the needle's terminator, so a match may lie in mid-text. A marked needle
    // is compared with its mark and so needs FE FF in the haystack too.
    if (UCSBENCmp(haystack, needle, length) == 0) return haystack;
  }
  return nullptr;
}

const char16_t* UCSFindCodePoint(const char16_t* text, uint32_t codePoint) {
  while (text && *text != 0) {
    const char16_t* const start = text;
    if (TakeCodePoint(text) == codePoint) return start;
  }
  return nullptr;
}

const char16_t* UCSFindLastCodePoint(const char16_t* text, uint32_t codePoint) {
  const char16_t* last = nullptr;
  while ((text = UCSFindCodePoint(text, codePoint)) != nullptr) {
    last = text;
    // Steps over the whole character, so that the second half of a pair is not taken for a
    // character of its own.
    TakeCodePoint(text);
  }
  return last;
}

}  // namespace veltr

/*
 * Cuts pieces out of byte text, either between two delimiters into a caller's buffer or as
 * comma-separated fields into new heap strings. Both report where to go on, one by a returned
 * pointer and the other through `position`, so a caller can walk through a text by repeated calls.
 */
#include "strings/fields.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "strings/characters.h"
#include "strings/dual_string.h"
#include "strings/units.h"

namespace veltr {
namespace {

char Unescaped(char letter) {
  switch (letter) {
    case 'n': return '\n';
    case 'r': return '\r';
    default: return letter;
  }
}

// Reads a field and its comma, and leaves `next` behind them.
std::string TakeField(const char*& next, bool keepEscapes) {
  std::string field;
  bool quoted = false;
  while (*next != 0) {
    const char byte = *next++;
    if (byte == ',' && !quoted) break;
    // A quote only switches the state and is not copied, so "a,b" in quotes is one field. An
    // escaped quote is handled below together with its backslash and does not switch.
    if (byte == '"') {
      quoted = !quoted;
    } else if (byte != '\\') {
      field += byte;
    } else if (keepEscapes && *next != ',') {
      field += byte;
      if (*next != 0) field += *next++;
    } else if (*next != 0) {
      field += Unescaped(*next++);
    }
  }
  return field;
}

}  // namespace

const char* DualStrExtractBetween(const char* text, const char* start, const char* end, char* out,
                                  size_t size) {
  // These cases leave `out` untouched; the later failures leave it empty.
  if (!out || size == 0 || IsMarked(text)) return nullptr;
  *out = 0;
  if (!text) return nullptr;
  if (start) {
    text = std::strstr(text, start);
    if (!text) return nullptr;
    text += std::strlen(start);
  }
  const std::string_view rest = text;
  if (rest.empty()) return nullptr;
  if (!end || *end == 0) {
    DualStrLCpy(out, text, size);
    return text + std::min(size, rest.size());
  }
  // A missing `end` gives npos, which min turns into the rest of the text. For "k=[v];" with "["
  // and "]" the length is 1, and the answer points at ";".
  const size_t length = std::min(rest.find(end), rest.size());
  units::Copy(out, size, text, units::kNarrow, length);
  return text + std::min(length + std::strlen(end), rest.size());
}

HeapPtr<char> ParseCsvField(const char* text, uint32_t* position, bool keepEscapes) {
  if (!text || IsMarked(text)) return nullptr;
  units::Require(position);
  // Bounds the position by the text's length, so that one beyond the end reads from the terminator
  // and gives an empty field.
  const char* next = text + units::Length(text, units::kNarrow, *position);
  while (IsCSpace(*next)) ++next;
  std::string field = TakeField(next, keepEscapes);
  while (!field.empty() && IsCSpace(field.back())) field.pop_back();
  HeapPtr<char> copy = NewHeapString(field);
  *position = static_cast<uint32_t>(next - text);
  return copy;
}

}  // namespace veltr

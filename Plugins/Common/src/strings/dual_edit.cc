/*
 * Rewrites C strings that hold either bytes or marked big-endian UTF-16. The replacing functions
 * share one copy loop, which takes the unit width as a parameter and writes to a separate buffer.
 * Trimming and space removal edit byte text directly, while marked text goes through an aligned
 * host-order copy, is edited there by the UTF-16 function and is written back big-endian. Path
 * collapsing builds its result aside and copies it back at the end.
 */
#include "strings/dual_edit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "strings/characters.h"
#include "strings/dual_string.h"
#include "strings/units.h"

namespace veltr {
namespace {

using units::kNarrow;
using units::kWide;
using units::Require;

constexpr char16_t kMarkUnit = 0xFEFF;
constexpr size_t kLongestSqueezedText = 65535;

// Answers the end of what it wrote, which it does not terminate.
char* CopyReplacing(char* dest, const char* source, const char* pattern, size_t patternSize,
                    std::string_view replacement, size_t width) {
  const size_t matchLength = units::Length(pattern, width, patternSize);
  // A match of length zero would leave `source` in place, and the loop would not end.
  Require(matchLength);
  while (!units::IsEnd(source, width)) {
    const int32_t order = width == kWide ? UCSBENCmp(source, pattern, patternSize)
                                         : std::strncmp(source, pattern, patternSize);
    const std::string_view piece = order == 0 ? replacement : std::string_view(source, width);
    dest = std::copy(piece.begin(), piece.end(), dest);
    // Going on behind the whole match keeps matches from overlapping: "aaa" with "aa" replaced by
    // "b" gives "ba".
    source += order == 0 ? matchLength : width;
  }
  return dest;
}

template <typename Char, typename IsSpace>
bool Trim(Char* text, IsSpace isSpace) {
  Char* end = text + std::char_traits<Char>::length(text);
  const Char* const first = std::find_if_not(text, end, isSpace);
  while (end != first && isSpace(end[-1])) --end;
  // For "  ab " `first` is at 2 and `end` at 4, so two characters move to the front. Text of
  // nothing but white space has `end` equal to `first`, and the length is 0.
  const auto length = static_cast<size_t>(end - first);
  std::char_traits<Char>::move(text, first, length);
  text[length] = 0;
  return length > 0;
}

char16_t* BehindMark(char16_t* text) { return *text == kMarkUnit ? text + 1 : text; }

// Runs an edit that only ever shortens its text on marked text, by way of an aligned copy.
bool EditInHostOrder(char* text, bool (*edit)(char16_t*)) {
  std::u16string copy;
  for (const char* unit = text; !units::IsEnd(unit, kWide); unit += kWide) {
    copy += units::BigEndian(unit);
  }
  const bool remains = edit(copy.data());
  // The view stops at the zero unit that the edit wrote, so the result fits where the longer text
  // was.
  for (const char16_t unit : std::u16string_view(copy.c_str())) {
    *text++ = static_cast<char>(unit >> 8);
    *text++ = static_cast<char>(unit);
  }
  units::Terminate(text, kWide);
  return remains;
}

// `folder` is empty or ends with a slash.
void GoToParent(std::string& folder) {
  if (folder == "/") return;
  // Finds the start of the last segment, looking before its closing slash: "a/b/" gives 2 and is
  // cut to "a/". In "a/" rfind finds nothing, and npos + 1 wraps to 0, which empties the folder.
  const size_t start = folder.size() < 2 ? 0 : folder.rfind('/', folder.size() - 2) + 1;
  const std::string_view last = std::string_view(folder).substr(start);
  if (last.empty() || last == "./" || last == "../") {
    folder += "../";
  } else {
    folder.resize(start);
  }
}

}  // namespace

void StrReplaceAll(char* dest, const char* source, const char* pattern, const char* replacement) {
  Require(dest, source, pattern);
  *CopyReplacing(dest, source, pattern, std::strlen(pattern), replacement ? replacement : "",
                 kNarrow) = 0;
}

void DualStrReplaceAll(char* dest, const char* source, const char* pattern, size_t patternSize,
                       const char* replacement, size_t replacementSize) {
  Require(dest, source, pattern);
  const std::string_view bytes(replacement, replacement ? replacementSize : 0);
  const size_t width = IsMarked(source) && IsMarked(pattern) ? kWide : kNarrow;
  units::Terminate(CopyReplacing(dest, source, pattern, patternSize, bytes, width), kWide);
}

bool DualStrTrim(char* text) {
  if (IsMarked(text)) return EditInHostOrder(text, UCSTrimSpaces);
  return text && Trim(text, IsCSpace);
}

bool UCSTrimSpaces(char16_t* text) { return text && Trim(BehindMark(text), UCSIsSpace); }

bool DualStrRemoveSpaces(char* text) {
  if (!text) return false;
  if (IsMarked(text)) return EditInHostOrder(text, UCSRemoveSpaces);
  *std::remove_if(text, text + units::Length(text, kNarrow, kLongestSqueezedText), IsCSpace) = 0;
  return *text != 0;
}

bool UCSRemoveSpaces(char16_t* text) {
  if (!text) return false;
  text = BehindMark(text);
  const char16_t* const end =
      std::remove_if(text, text + std::char_traits<char16_t>::length(text), UCSIsSpace);
  text[std::min(static_cast<size_t>(end - text), kLongestSqueezedText)] = 0;
  return *text != 0;
}

void DualStrReplaceChar(char* text, char from, char to) {
  if (text && !IsMarked(text)) std::replace(text, text + std::strlen(text), from, to);
}

void PathCollapseDots(char* path) {
  if (!path || IsMarked(path)) return;
  std::string collapsed;
  std::string_view rest = path;
  // Without a further slash npos + 1 is 0 and the loop ends, so a final ".." is kept as a name.
  // For "a/./b/../c" the result goes from "a/" to "a/b/", back to "a/", and ends as "a/c".
  while (const size_t length = rest.find('/') + 1) {
    const std::string_view segment = rest.substr(0, length);
    if (segment == "../") {
      GoToParent(collapsed);
    } else if (segment != "./" || rest.data() == path) {
      collapsed += segment;
    }
    rest.remove_prefix(length);
  }
  collapsed += rest;
  // Fits in place, because a "../" adds no more than the three bytes it took up itself, and other
  // segments are copied or dropped.
  std::memcpy(path, collapsed.c_str(), collapsed.size() + 1);
}

}  // namespace veltr

// Helpers over standard byte strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltr {

using StringList = std::vector<std::string>;

namespace StringUtils {

// As a result, "not found"; as a count or a starting point, "the end".
inline constexpr size_t kNoPosition = std::string_view::npos;

inline size_t Length(std::string_view text) { return text.size(); }
inline bool IsEmpty(std::string_view text) { return text.empty(); }
inline const char* CStr(const std::string& text) { return text.c_str(); }
inline std::string Copy(std::string_view text) { return std::string(text); }
inline void Clear(std::string& text) { text.clear(); }
// Throws std::out_of_range for a position beyond the end.
inline void Erase(std::string& text, size_t position, size_t count) { text.erase(position, count); }

// -1, 0 or 1, by unsigned bytes.
int16_t Compare(std::string_view a, std::string_view b);

// Of ASCII letters only.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}
inline bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}

// Removes `prefix` when the text starts with it.
bool TakePrefix(std::string_view& text, std::string_view prefix);

// Nothing is found in an empty text, not even an empty pattern.
size_t FindChar(std::string_view text, char byte, size_t from);
size_t Find(std::string_view text, std::string_view pattern, size_t from);
size_t RFind(std::string_view text, std::string_view pattern, size_t from);

// 0 when `position` is within the text, else kNoPosition.
size_t PosInside(std::string_view text, size_t position);

// Empty for a position beyond the end.
std::string Substr(std::string_view text, size_t position, size_t count);

// ASCII letters only.
void ToLower(std::string& text);

// Empty pieces are left out, except for the last.
StringList Split(std::string_view text, char separator);

// Reads the leading decimal digits, wrapping around. True when there is nothing else.
bool ParseUnsigned(std::string_view text, uint64_t& value);

// Knows %%, %s, %d, %x and %X (32 bits), and %ld and %lu (64 bits). Anything else is copied.
void Format(std::string& out, const char* format, ...);

// Without leading zeros. `digits` are the sixteen to use.
void AppendHexDigits(std::string& out, uint32_t value, std::string_view digits);

}  // namespace StringUtils

// Walks a list that outlives it.
class StringListCursor {
 public:
  explicit StringListCursor(const StringList& list) : list_(list) {}
  explicit StringListCursor(StringList&&) = delete;

  bool HasNext() const { return next_ < list_.size(); }

  // Leaves `out` alone at the end.
  void Next(std::string& out) {
    if (HasNext()) out = list_[next_++];
  }

 private:
  const StringList& list_;
  size_t next_ = 0;
};

}  // namespace veltr

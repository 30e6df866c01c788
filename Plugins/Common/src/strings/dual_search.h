// Searching in dual-encoding strings (see dual_string.h) and in UTF-16. Null means "not found".
#pragma once

#include <cstdint>

namespace veltr {

// The first or the last byte, or unit of marked text, that equals `character`.
const char* DualStrChr(const char* text, uint32_t character);
const char* DualStrLastChr(const char* text, uint32_t character);

// These two see bytes up to the first zero byte, even in marked text.
const char* DualStrRChr(const char* text, char byte);
const char* DualStrStr(const char* haystack, const char* needle);

// The occurrences that do not overlap; 0 when either is null or marked. An empty pattern raises.
int32_t DualStrCount(const char* text, const char* pattern);

// A mark is a unit like any other. Nothing is found in null.
const char* UCSBEFindUnit(const char* text, uint32_t unit);
// An empty needle raises.
const char* UCSBEStrStr(const char* haystack, const char* needle);

// In host byte order. A surrogate makes one character with the unit behind it, if there is one.
const char16_t* UCSFindCodePoint(const char16_t* text, uint32_t codePoint);
const char16_t* UCSFindLastCodePoint(const char16_t* text, uint32_t codePoint);

}  // namespace veltr

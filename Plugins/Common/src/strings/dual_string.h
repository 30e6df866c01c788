// Dual-encoding strings: measuring, copying and comparing.
//
// Such a string is either single-byte text that ends at a zero byte, or "marked": FE FF and then
// big-endian UTF-16 up to a zero unit. The UCSBE functions take big-endian UTF-16, marked or not.
// Lengths and sizes are in bytes. Unless a function says what it makes of null, a null string or
// a zero size raises kHostErrBadParameter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/heap.h"

namespace veltr {

inline constexpr std::string_view kUtf16Mark = "\xFE\xFF";

inline bool IsMarked(const char* text) {
  return text && text[0] == kUtf16Mark[0] && text[1] == kUtf16Mark[1];
}

// The mark counts and the terminator does not. Null is empty.
std::string_view DualStrView(const char* text);
int32_t DualStrLen(const char* text);
int32_t UCSByteLen(const void* text);

// True for null, and for a mark alone.
bool DualStrIsEmpty(const char* text);

// The length of marked text in which no unit has a zero byte; -1 for anything else.
int32_t UCSMarkedByteLen(const char* text);

// Null for null. Raises kHostErrBadParameter when the host has no memory.
HeapPtr<char> DualStrDup(const char* text);

// `dest` must have room. Text of one form is never appended to text of the other.
char* DualStrCpy(char* dest, const char* source);
char* DualStrCat(char* dest, const char* source);

// These cut the text to fit, terminate it, and fill the rest of `dest` with zeros.
void DualStrLCpy(char* dest, const char* source, size_t size);
void StrLCpy(char* dest, const char* source, size_t size);

// DualStrCat within `size`. False when there was not room for all of `source`.
bool DualStrLCat(char* dest, const char* source, size_t size);

// -1, 0 or 1: by units when both texts are marked, by bytes otherwise. The I forms ignore the case
// of ASCII letters, and the N forms look at no more than `count` bytes.
int32_t DualStrCmp(const char* a, const char* b);
int32_t DualStrICmp(const char* a, const char* b);
int32_t DualStrNCmp(const char* a, const char* b, size_t count);
int32_t UCSBENCmp(const char* a, const char* b, size_t count);
int32_t UCSBENICmp(const char* a, const char* b, size_t count);

// Null equals only null.
bool DualStrEqual(const char* a, const char* b);

}  // namespace veltr

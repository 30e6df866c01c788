// Rewriting dual-encoding strings (see dual_string.h) and UTF-16 in host byte order.
#pragma once

#include <cstddef>

namespace veltr {

// Copy `source` with every `pattern` replaced, or deleted for a null replacement. `dest` must have
// room: DualStrCount tells how much. An empty pattern raises.
void StrReplaceAll(char* dest, const char* source, const char* pattern, const char* replacement);
// By units when source and pattern are both marked, and then the marks take part in the match.
// The result ends with two zero bytes in either form.
void DualStrReplaceAll(char* dest, const char* source, const char* pattern, size_t patternSize,
                       const char* replacement, size_t replacementSize);

// The rest work in place and accept null.

// Each answers whether any text remains. A leading mark stays, and does not count as text.
bool DualStrTrim(char* text);
bool UCSTrimSpaces(char16_t* text);
// These also end the text after 65535 bytes read, or 65535 units kept.
bool DualStrRemoveSpaces(char* text);
bool UCSRemoveSpaces(char16_t* text);

// These two leave marked text alone.
void DualStrReplaceChar(char* text, char from, char to);
// Resolves "/./" and "/../". The root is its own parent; a relative path keeps its leading "../".
void PathCollapseDots(char* path);

}  // namespace veltr

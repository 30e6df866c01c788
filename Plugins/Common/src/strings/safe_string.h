// Bounded length, copy and concatenation, for single-byte text (QS) and UTF-16 text (miUCS).
//
// Every size and count is in bytes. Nothing is raised: misuse is reported to the callback, which
// may be null. Whatever is written is terminated, and nothing is written beyond `size`. Copying
// answers 0, also when the text had to be cut, and -1 for a bad parameter or an unterminated
// destination.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/os/invalid_parameter.h"

namespace veltr {

using SafeStringCallback = os::InvalidParameterHandler;

// The bytes before the terminator, or `maxSize` when there is none. The first form takes text that
// begins with FE FF as UTF-16.
size_t QSstrnlen_safe(const char* text, size_t maxSize, SafeStringCallback callback = nullptr);
size_t miUCSStrlen_safe(const char* text, size_t maxSize, SafeStringCallback callback = nullptr);

int32_t QSstrcpy_safe(char* dest, size_t size, const char* source,
                      SafeStringCallback callback = nullptr);
int32_t QSstrcat_safe(char* dest, size_t size, const char* source,
                      SafeStringCallback callback = nullptr);

// These two take at most `count` bytes of the source.
int32_t QSstrncpy_safe(char* dest, size_t size, const char* source, size_t count,
                       SafeStringCallback callback = nullptr);
int32_t QSstrncat_safe(char* dest, size_t size, const char* source, size_t count,
                       SafeStringCallback callback = nullptr);

int32_t miUCSStrcpy_safe(char* dest, size_t size, const char* source,
                         SafeStringCallback callback = nullptr);
// Both texts are marked or empty. The source's mark is never copied.
int32_t miUCSStrcat_safe(char* dest, size_t size, const char* source,
                         SafeStringCallback callback = nullptr);

// For these two, `count` is the size of the source with its terminator.
int32_t miUCSStrncpy_safe(char* dest, size_t size, const char* source, size_t count,
                          SafeStringCallback callback = nullptr);
// Both texts are marked or empty. An empty destination takes the source's mark.
int32_t miUCSStrncat_safe(char* dest, size_t size, const char* source, size_t count,
                          SafeStringCallback callback = nullptr);

// 0, or EINVAL or ERANGE with the destination zeroed. The callback becomes the runtime's
// invalid-parameter handler and stays so.
int32_t QSmemcpy_safe(void* dest, size_t size, const void* source, size_t count,
                      SafeStringCallback callback = nullptr);

}  // namespace veltr

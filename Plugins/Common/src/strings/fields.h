// Cutting fields out of single-byte text. Null or marked text has none, and gives null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/heap.h"

namespace veltr {

// Copies what lies between `start` and the next `end` into the `size` bytes of `out`, cut to fit.
// Either may be null or empty, for the text's own start or end. Answers where to go on reading,
// never beyond the terminator; null when `start` is missing or nothing follows it.
const char* DualStrExtractBetween(const char* text, const char* start, const char* end, char* out,
                                  size_t size);

// The comma-separated field at `*position`, which moves behind the field's comma. Surrounding white
// space and double quotes are dropped. With `keepEscapes`, only "\," is unescaped.
HeapPtr<char> ParseCsvField(const char* text, uint32_t* position, bool keepEscapes);

}  // namespace veltr

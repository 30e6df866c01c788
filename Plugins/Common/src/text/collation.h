// Ordering text as the readers of its script expect.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"
#include "text/encoded_text.h"

namespace veltr {

// -1, 0 or 1, as the locale of the character set collates; 0 also after a failure. Windows only.
int16_t CompareForCharset(const char* a, const char* b, HostCharset charset);

// The Windows locale whose rules are used for a character set.
uint32_t CollationLocale(HostCharset charset);

// EncodedTextString::CompareInScript, with `collate` in the place of CompareForCharset.
int16_t CompareInScriptWith(const EncodedTextString* a, const EncodedTextString* b, TextTag tag,
                            decltype(&CompareForCharset) collate);

}  // namespace veltr

// The encodings that an EncodedTextString can be in.
#pragma once

#include <cstdint>

#include "platform/morvane/types.h"

namespace veltr {

enum class TextTag : uint32_t {
  kHost = 0,    // The host's own encoding.
  kPdf = 1,     // Single-byte PDF text.
  kUtf16 = 2,   // Big-endian, behind FE FF.
  kAnyPdf = 3,  // Only as an argument: kPdf or kUtf16, as the content demands.
  kShiftJis = 4,
  kAnsi = 5,
  kCyrillic = 6,
  kArabic = 7,
  kHebrew = 8,
  kCentralEuropean = 9,
  kGreek = 10,
  kTurkish = 11,
  kTraditionalChinese = 12,
  kSimplifiedChinese = 13,
  kKorean = 14,
  kHostScript = 15,  // The host's own encoding, taken as a script.
  kBaltic = 16,
  kByScript = 17,  // Only as the target of a conversion: what the text's script calls for.
};

// kCharsetPdfText for a tag without a character set, and kHost for a character set without a tag.
HostCharset CharsetOfTag(TextTag tag);
TextTag TagOfCharset(HostCharset charset);

// The second numbering of scripts, in which 0 is Unicode. An unknown number gives kHost.
uint32_t ScriptNumberOfTag(TextTag tag);
TextTag TagOfScriptNumber(uint32_t number);

}  // namespace veltr

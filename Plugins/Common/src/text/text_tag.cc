#include "text/text_tag.h"

#include <iterator>
#include <utility>

#include "host/tables.h"
#include "platform/morvane/pd_model.h"

namespace veltr {
namespace {

using enum TextTag;

constexpr std::pair<TextTag, HostCharset> kCharsets[] = {
    {kPdf, kCharsetPdfText},
    {kShiftJis, 128},
    {kAnsi, kCharsetAnsi},
    {kCyrillic, 204},
    {kArabic, 178},
    {kHebrew, 177},
    {kCentralEuropean, 238},
    {kGreek, 161},
    {kTurkish, 162},
    {kTraditionalChinese, 136},
    {kSimplifiedChinese, 134},
    {kKorean, 129},
    {kBaltic, 186},
};

// By script number. Two scripts have two numbers each, and the higher one is in use.
constexpr TextTag kScripts[] = {
    kUtf16,
    kAnsi,
    kShiftJis,
    kTraditionalChinese,
    kSimplifiedChinese,
    kKorean,
    kCentralEuropean,
    kCyrillic,
    kGreek,
    kTurkish,
    kArabic,
    kHebrew,
    kHostScript,
    kBaltic,
    kCentralEuropean,
    kCyrillic,
};

}  // namespace

HostCharset CharsetOfTag(TextTag tag) {
  if (tag == kHost || tag == kHostScript) return gPDModelHFT->GetHostEncoding();
  for (const auto& [known, charset] : kCharsets) {
    if (known == tag) return charset;
  }
  return kCharsetPdfText;
}

TextTag TagOfCharset(HostCharset charset) {
  for (const auto& [tag, known] : kCharsets) {
    if (known == charset) return tag;
  }
  return kHost;
}

uint32_t ScriptNumberOfTag(TextTag tag) {
  if (tag == kPdf) tag = kAnsi;
  uint32_t number = std::size(kScripts) - 1;
  while (number > 0 && kScripts[number] != tag) --number;
  return number;
}

TextTag TagOfScriptNumber(uint32_t number) {
  return number < std::size(kScripts) ? kScripts[number] : kHost;
}

}  // namespace veltr

#include "text/collation.h"

#include <utility>

#include "host/frame.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr uint32_t kFallbackLocale = 0x40D;

constexpr std::pair<TextTag, uint32_t> kLocales[] = {
    {TextTag::kShiftJis, 0x411},
    {TextTag::kCyrillic, 0x419},
    {TextTag::kArabic, 0x401},
    {TextTag::kHebrew, 0x40D},
    {TextTag::kCentralEuropean, 0x405},
    {TextTag::kGreek, 0x408},
    {TextTag::kTurkish, 0x41F},
    {TextTag::kTraditionalChinese, 0x404},
    {TextTag::kSimplifiedChinese, 0x804},
    {TextTag::kKorean, 0x412},
    {TextTag::kBaltic, 0x426},
};

// The encoding that a text is sorted under when `tag` is asked for.
TextTag SortingTag(const Text* text, TextTag tag) {
  if (Text::ScriptTagFor(text, tag) == tag) return tag;
  const Text::Owner utf16 = Text::CopyAs(text, TextTag::kUtf16);
  if (!utf16) RaiseHostError(kHostErrOutOfMemory);
  return Text::ScriptTag(utf16.get());
}

}  // namespace

uint32_t CollationLocale(HostCharset charset) {
  for (const auto& [tag, locale] : kLocales) {
    if (tag == TagOfCharset(charset)) return locale;
  }
  return kFallbackLocale;
}

int16_t CompareInScriptWith(const Text* a, const Text* b, TextTag tag,
                            decltype(&CompareForCharset) collate) {
  if (!a || !b) return 0;
  const auto scriptA = static_cast<uint32_t>(SortingTag(a, tag));
  const auto scriptB = static_cast<uint32_t>(SortingTag(b, tag));
  if (scriptA != scriptB) return static_cast<int16_t>(scriptA - scriptB);
  return collate(Converted(a, tag).content.c_str(), Converted(b, tag).content.c_str(),
                 CharsetOfTag(tag));
}

}  // namespace veltr

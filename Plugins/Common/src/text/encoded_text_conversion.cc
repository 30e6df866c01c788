// From one encoding to another, always by way of UTF-16.
#include <string>
#include <string_view>

#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/core_tool.h"
#include "platform/morvane/morv_view.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr uint32_t kCoreToolWithCharsets = 0x50010;
constexpr uint32_t kScriptInterfaceVersion = 0x70000;

// Takes the place of each character that the target charset lacks.
constexpr std::string_view kBullet = "\x20\x22";
// U+FF9B stands in for the euro sign on the way to PDF text.
constexpr std::string_view kEuroStandIn = "\xFF\x9B";
constexpr std::string_view kEuro = "\x20\xAC";

// Text may be converted before the components' tables are imported.
const CharsetOps& Charsets() {
  // The table is imported on first use and kept in the global. There is no converting without it,
  // so failure raises, whereas a missing script interface only makes HasScriptInterface return
  // false.
  if (!gCoreToolHFT &&
      !ImportHostTable("CoreTool", kCoreToolWithCharsets, gCoreToolHFT, gCoreToolHFTVersion)) {
    RaiseHostError(kHostErrGeneral);
  }
  return gCoreToolHFT->charsets;
}

bool HasScriptInterface() {
  return gMorvScriptInterfaceHFT ||
         ImportHostTable("MorvScriptInterface", kScriptInterfaceVersion, gMorvScriptInterfaceHFT,
                         gMorvScriptInterfaceHFTVersion);
}

uint32_t SizeOf(std::string_view bytes) { return static_cast<uint32_t>(bytes.size()); }

// Asks a conversion of the host's for the size, and then for the bytes.
template <typename Entry, typename Flag>
std::string Run(Entry convert, HostCharset charset, std::string_view input, Flag flag) {
  // The first call has no output buffer and yields the size to allocate; the second fills the
  // buffer, and its result sets the final length.
  if (input.empty()) return {};
  std::string output(convert(charset, input.data(), SizeOf(input), nullptr, 0, flag), '\0');
  output.resize(convert(charset, input.data(), SizeOf(input), output.data(), SizeOf(output), flag));
  return output;
}

struct CharsetBytes {
  std::string bytes;
  QSBool lossy = false;
};

CharsetBytes FromUtf16(std::string_view utf16, HostCharset charset) {
  CharsetBytes result;
  result.bytes = Run(Charsets().FromUnicode, charset, utf16, &result.lossy);
  return result;
}

// Converts without an output buffer, just to learn from the flag whether something would be lost.
bool Fits(std::string_view utf16, HostCharset charset) {
  QSBool lossy = false;
  Charsets().FromUnicode(charset, utf16.data(), SizeOf(utf16), nullptr, 0, &lossy);
  return !lossy;
}

// The host tells only whether something is lost, not what; so the range is halved until it does.
void AppendRepresentable(std::string& out, const Content& content, size_t from, size_t to,
                         HostCharset charset) {
  // A range that fits is copied whole, so text without foreign characters costs a single test.
  if (Fits(content.Between(from, to), charset)) {
    out += content.Between(from, to);
  } else if (content.Next(from) >= to) {
    // One character is left, and it does not fit. A pair counts as one and gets one bullet.
    out += kBullet;
  } else {
    size_t middle = from + units::Whole((to - from) / 2, kWide);
    // Keeps a pair in one half, or it would end as two bullets. In "a", pair, "b", which is 8
    // bytes, the middle at 4 cuts the pair at 2 to 6 and moves to 6.
    if (content.SplitsPair(middle)) middle += kWide;
    AppendRepresentable(out, content, from, middle, charset);
    AppendRepresentable(out, content, middle, to, charset);
  }
}

CharsetBytes FromUtf16WithBullets(std::string_view utf16, HostCharset charset) {
  std::string representable;
  AppendRepresentable(representable, Content(utf16, kWide), 0, utf16.size(), charset);
  // The flag in this result belongs to the text with its bullets, not to the original.
  return FromUtf16(representable, charset);
}

std::string WithEuroSigns(std::string_view utf16) {
  std::string result(utf16);
  for (size_t at = 0; at < result.size(); at += kWide) {
    // Both are two bytes long, so positions in `utf16` and `result` stay the same throughout.
    if (utf16.substr(at, kWide) == kEuroStandIn) result.replace(at, kWide, kEuro);
  }
  return result;
}

HostCharset DetectScript(std::string_view utf16) {
  return Charsets().DetectScript(utf16.data(), SizeOf(utf16));
}

}  // namespace

std::string encoded::ToUtf16(std::string_view bytes, HostCharset charset) {
  return Run(Charsets().ToUnicode, charset, bytes, /*flag=*/QSBool{false});
}

std::string encoded::Utf16Of(const Text* text) {
  const std::string_view content = Content(text).bytes;
  return IsUtf16(text) ? std::string(content) : ToUtf16(content, CharsetOfTag(Text::Tag(text)));
}

// Takes and returns content without a mark. The tag in the result may differ from `target`:
// kAnyPdf is settled here as kPdf or kUtf16.
Value encoded::Encode(std::string_view utf16, TextTag target) {
  if (target == TextTag::kAnyPdf) {
    // Single bytes that begin like the mark would be read back as UTF-16.
    CharsetBytes pdf = FromUtf16(utf16, kCharsetPdfText);
    // The single-byte form is taken only if nothing is lost. "þÿ" would become FE FF, so it stays
    // UTF-16.
    if (!pdf.lossy && !pdf.bytes.starts_with(kUtf16Mark)) return {TextTag::kPdf, pdf.bytes};
    target = TextTag::kUtf16;
  }
  if (target == TextTag::kUtf16 || utf16.empty()) return {target, std::string(utf16)};
  const HostCharset charset = CharsetOfTag(target);
  const std::string source = charset == kCharsetPdfText ? WithEuroSigns(utf16) : std::string(utf16);
  return {target, FromUtf16WithBullets(source, charset).bytes};
}

Value encoded::Converted(const Text* text, TextTag target) {
  if (target == TextTag::kByScript) target = Text::ScriptTag(text);
  // Equal tags skip the way through UTF-16, so the bytes come out exactly as they are.
  if (target == Text::Tag(text)) return {target, std::string(Content(text).bytes)};
  return Encode(Utf16Of(text), target);
}

Text* Text::ConvertTo(Text* text, TextTag tag) {
  // The new content is complete before SetValue touches the record; with an equal tag, buffer and
  // hash are left alone.
  return !text || tag == text->tag ? text : SetValue(text, Converted(text, tag));
}

Text::Owner Text::CopyAs(const Text* text, TextTag tag) {
  Owner copy = Copy(text);
  ConvertTo(copy.get(), tag);
  return copy;
}

// The text goes to UTF-16 first and stays there if the selector asks for no script or if the host
// encoding would lose something.
Text* Text::ConvertToHostEncoding(Text* text, uint32_t selector) {
  if (!ConvertTo(text, TextTag::kUtf16)) return nullptr;
  if (selector == kSelectUnicode || selector == kSelectNoScript) return text;
  const CharsetBytes result =
      FromUtf16WithBullets(Content(text).bytes, gMorvViewHFT->locale.GetInterfaceEncoding());
  // Characters that the encoding lacks are bullets by now, so a loss reported here concerns the
  // text with those bullets.
  return result.lossy ? text : SetContent(text, TextTag::kHost, result.bytes);
}

TextTag Text::ScriptTag(const Text* text) {
  // Tags other than UTF-16 and PDF text are their own answer; only these two leave the script to
  // be detected.
  if (!IsUtf16(text) && Tag(text) != TextTag::kPdf) return Tag(text);
  return HasScriptInterface() ? TagOfCharset(DetectScript(Utf16Of(text))) : TextTag::kHost;
}

// `tag` is handed to the host together with the text when the script is chosen. Without a text or
// the script interface the answer is kHost.
TextTag Text::ScriptTagFor(const Text* text, TextTag tag) {
  if (tag == TextTag::kByScript) return ScriptTag(text);
  if (!text || !HasScriptInterface()) return TextTag::kHost;
  const std::string utf16 = Utf16Of(text);
  return TagOfCharset(
      gMorvScriptInterfaceHFT->ChooseScript(utf16.data(), SizeOf(utf16), CharsetOfTag(tag)));
}

// Changes the text itself, to PDF text or UTF-16. The script is detected only if PDF text cannot
// hold it; otherwise the result is 0.
HostCharset Text::DetectCharset(Text* text) {
  return IsUtf16(ConvertTo(text, TextTag::kAnyPdf)) ? DetectScript(Content(text).bytes) : 0;
}

}  // namespace veltr

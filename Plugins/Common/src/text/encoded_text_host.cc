// To and from the host's texts and PDF objects.
#include <string>

#include "host/frame.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/core.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/nox.h"
#include "platform/morvane/qs_extra.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr uint32_t kLongestNoxString = 0x7FFFFFFB;
constexpr size_t kStreamPieceSize = 1024;
constexpr size_t kRealTextSize = 34;
constexpr uint32_t kRealDecimals = 4;
// It shares its number with the lack of memory.
constexpr HostErrorCode kNoDocumentDict = 2;

Text* SetPlain(Text* text, const char* bytes) { return Text::SetBytes(text, bytes, TextTag::kPdf); }

Text* SetFromReal(Text* text, QSFixed value) {
  char digits[kRealTextSize];
  gMorvSupportHFT->fixed.ToText(value, digits, sizeof digits, kRealDecimals);
  return SetPlain(text, digits);
}

Text* SetFromString(Text* text, NoxObjHandle string) {
  uint32_t length = 0;
  const char* bytes = gNoxHFT->objects.StringValue(string, &length);
  if (length > kLongestNoxString) RaiseHostError(kHostErrBadParameter);
  // The string comes with a length and not a terminator, hence ImportSized with its longer run of
  // zeros.
  return ImportSized(text, TextTag::kAnyPdf, {bytes, length});
}

// Gathers the decoded stream before the text is touched; the mark at its front, if there is one,
// then decides the encoding.
Text* SetFromStream(Text* text, NoxObjHandle object) {
  const UniqueStream stream(gNoxHFT->objects.OpenStream(object, NoxStreamMode::kDecoded));
  std::string bytes;
  char piece[kStreamPieceSize];
  while (const size_t count = gMorvSupportHFT->streams.Read(piece, 1, sizeof piece, stream.get())) {
    // Tested before each piece is added, so an oversized stream raises early instead of being read
    // to its end.
    RequireStorable(bytes.size() + count);
    bytes.append(piece, count);
  }
  return Import(text, TextTag::kAnyPdf, bytes);
}

// Puts back the mark that Import takes off; content in other encodings goes out as it is.
std::string MarkedBytes(const Value& value) {
  return std::string(value.tag == TextTag::kUtf16 ? kUtf16Mark : "") + value.content;
}

UniqueText NewHostText(const Text* text) {
  const TextOps& texts = gQSExtraHFT->texts;
  if (Text::IsBlank(text)) return NewText();
  // These bytes are in the host's interface encoding already and are passed on with it, without a
  // detour through UTF-16.
  if (text->tag == TextTag::kHost) {
    return UniqueText(texts.FromSizedCharset(text->bytes, text->length,
                                             gMorvViewHFT->locale.GetInterfaceEncoding()));
  }
  // PDF text stays as it is and the rest goes as UTF-16, so this step puts no bullets into the
  // text.
  const TextTag form = text->tag == TextTag::kPdf ? TextTag::kPdf : TextTag::kUtf16;
  const std::string bytes = MarkedBytes(Converted(text, form));
  return UniqueText(texts.FromSizedPdfText(bytes.data(), static_cast<uint32_t>(bytes.size())));
}

}  // namespace

Text::Owner Text::NewFromHostText(QSText source) {
  uint32_t length = 0;
  // Owns the host's copy until Import has taken the bytes over. A null source leaves `length` at 0
  // and gives an empty text.
  const HeapPtr<char> bytes(source ? gQSExtraHFT->texts.CopyPdfText(source, &length) : nullptr);
  Owner text = NewRecord();
  Import(text.get(), TextTag::kAnyPdf, {bytes.get(), length});
  return text;
}

UniqueText Text::ToHostText(const Text* text) {
  UniqueText result = NewHostText(text);
  // Language and country travel separately, because ReadLanguageEscape has taken the escape out of
  // the content.
  gQSExtraHFT->texts.SetLanguage(result.get(), Language(text));
  gQSExtraHFT->texts.SetCountry(result.get(), Country(text));
  return result;
}

// Gives any object a textual form. Strings and streams go through Import, which finds out their
// encoding; the other kinds are written as single-byte PDF text.
Text* Text::SetFromNoxObject(Text* text, NoxObjHandle object) {
  if (!text) return nullptr;
  const NoxObjectOps& objects = gNoxHFT->objects;
  switch (objects.GetType(object)) {
    case NoxType::kNull: return SetPlain(text, "");
    case NoxType::kReal: return SetFromReal(text, objects.FixedValue(object));
    case NoxType::kBoolean: return SetPlain(text, objects.BooleanValue(object) ? "true" : "false");
    case NoxType::kName:
      return SetPlain(text, gCoreHFT->atoms.GetString(objects.NameValue(object)));
    case NoxType::kString: return SetFromString(text, object);
    // Containers get a fixed placeholder, and their entries are not read.
    case NoxType::kDict: return SetPlain(text, "<<dict>>");
    case NoxType::kArray: return SetPlain(text, "[array]");
    case NoxType::kStream: return SetFromStream(text, object);
    case NoxType::kInteger: Format(text, "%ld", objects.IntegerValue(object)); break;
  }
  ReadLanguageEscape(text);
  return text;
}

Text::Owner Text::NewFromNoxObject(NoxObjHandle object) {
  Owner text = New(nullptr, TextTag::kPdf);
  SetFromNoxObject(text.get(), object);
  return text;
}

Text::Owner Text::NewFromNoxDictEntry(NoxObjHandle dict, QSAtom key) {
  // An error raised by the host during the lookup ends here and gives null, the same result as for
  // an entry that is not a string.
  return TryHostOr(nullptr, [&] {
    NoxObjHandle value = gNoxHFT->objects.DictGet(dict, key);
    return gNoxHFT->objects.GetType(value) == NoxType::kString ? NewFromNoxObject(value) : nullptr;
  });
}

void Text::WriteToNoxDictEntry(NoxObjHandle dict, QSAtom key, const Text* text) {
  if (!text || key == kNullAtom) return;
  const NoxObjectOps& objects = gNoxHFT->objects;
  // The new string has to be created in the document that the dictionary belongs to. An object of
  // another type leaves this null and so raises the same error as a dictionary without a document.
  NoxDoc document = objects.GetType(dict) == NoxType::kDict ? objects.GetDocument(dict) : nullptr;
  if (!document) RaiseHostError(kNoDocumentDict);
  // Gives single bytes where PDF text can hold the content without loss, and otherwise UTF-16 with
  // its mark, which is how Import tells the two apart later.
  const std::string bytes = MarkedBytes(Converted(text, TextTag::kAnyPdf));
  const auto length = static_cast<uint32_t>(bytes.size());
  objects.DictPut(dict, key, objects.NewString(document, /*indirect=*/false, bytes.data(), length));
}

}  // namespace veltr

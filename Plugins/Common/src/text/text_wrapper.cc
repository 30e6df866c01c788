// TextWrapper: its lifetime, and the conversions from and to bytes.

#include "text/text_wrapper.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/handles.h"
#include "host/tables.h"
#include "platform/morvane/core.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/nox.h"
#include "platform/morvane/pd_model.h"
#include "platform/morvane/qs_extra.h"
#include "resources/localized_strings.h"
#include "strings/dual_string.h"
#include "strings/safe_string.h"

namespace veltr {
namespace {

constexpr uint32_t kLongestText = 0x7FFFFFFF;
constexpr uint32_t kUnitSize = sizeof(char16_t);
constexpr char kEmptyInEveryKind[kUnitSize] = {};

const TextOps& Texts() { return gQSExtraHFT->texts; }

TextEncoding EncodingOf(int32_t argument) { return static_cast<TextEncoding>(argument); }
UnicodeForm FormOf(int32_t argument) { return static_cast<UnicodeForm>(argument); }

bool IsCharsetKind(TextKind kind) {
  return kind >= TextKind::kCharset && kind <= TextKind::kInterfaceCharset;
}

HostCharset CharsetOf(TextKind kind, int32_t argument) {
  if (kind == TextKind::kDocumentCharset) return gPDModelHFT->GetHostEncoding();
  if (kind == TextKind::kInterfaceCharset) return gMorvViewHFT->locale.GetInterfaceEncoding();
  return argument;
}

// In bytes, of what the host has converted to that kind. PDF text may hold zeros, and so comes
// with its length.
uint32_t LengthOf(const char* bytes, TextKind kind, UnicodeForm form) {
  const bool inUnits = kind == TextKind::kUnicode && form != UnicodeForm::kUtf8;
  return static_cast<uint32_t>(inUnits ? miUCSStrlen_safe(bytes, kLongestText, nullptr)
                                       : QSstrnlen_safe(bytes, kLongestText, nullptr));
}

HeapPtr<char> CopyUnicode(QSText text, UnicodeForm form) {
  return HeapPtr<char>(static_cast<char*>(Texts().CopyUnicode(text, form)));
}

HeapPtr<char> CopyMarkedUtf16(QSText text) {
  const HeapPtr<char> units = CopyUnicode(text, UnicodeForm::kUtf16BigEndian);
  if (!units) return nullptr;
  const uint32_t length = LengthOf(units.get(), TextKind::kUnicode, UnicodeForm::kUtf16BigEndian);
  HeapPtr<char> marked(static_cast<char*>(HeapAllocZeroed(1, length + 2 * kUnitSize)));
  if (marked)
    std::copy_n(units.get(), length, std::copy_n(kUtf16Mark.data(), kUnitSize, marked.get()));
  return marked;
}

// Every kind but kPdfText.
HeapPtr<char> CopyTerminated(QSText text, TextKind kind, int32_t argument) {
  if (kind == TextKind::kUnicode) return CopyUnicode(text, FormOf(argument));
  if (kind == TextKind::kMarkedUtf16) return CopyMarkedUtf16(text);
  HeapPtr<char> bytes;
  if (kind == TextKind::kEncoded) {
    bytes.reset(Texts().CopyEncoded(text, EncodingOf(argument), nullptr));
  } else if (IsCharsetKind(kind)) {
    bytes.reset(Texts().CopyCharset(text, CharsetOf(kind, argument)));
  }
  return TextWrapperCopyToHeap(std::move(bytes));
}

QSText NewFromTerminated(const char* bytes, TextKind kind, int32_t argument) {
  if (!bytes) bytes = kEmptyInEveryKind;
  if (kind == TextKind::kEncoded) return Texts().FromEncoded(bytes, EncodingOf(argument));
  if (IsCharsetKind(kind)) return Texts().FromCharset(bytes, CharsetOf(kind, argument));
  if (kind == TextKind::kUnicode) return Texts().FromUnicode(bytes, FormOf(argument));
  return Texts().FromPdfText(bytes);
}

QSText NewFromSized(const char* bytes, uint32_t length, TextKind kind, int32_t argument) {
  if (!bytes) return NewFromTerminated(nullptr, kind, argument);
  if (kind == TextKind::kEncoded) {
    return Texts().FromSizedEncoded(bytes, length, EncodingOf(argument));
  }
  if (IsCharsetKind(kind)) {
    return Texts().FromSizedCharset(bytes, length, CharsetOf(kind, argument));
  }
  if (kind == TextKind::kUnicode) return Texts().FromSizedUnicode(bytes, length, FormOf(argument));
  return Texts().FromSizedPdfText(bytes, length);
}

QSText NewFromObject(NoxObjHandle object, TextKind kind, int32_t argument) {
  const NoxObjectOps& objects = gNoxHFT->objects;
  uint32_t length = 0;
  HeapPtr<char> bytes;
  switch (objects.GetType(object)) {
    case NoxType::kName:
      return NewFromTerminated(gCoreHFT->atoms.GetString(objects.NameValue(object)), kind,
                               argument);
    case NoxType::kString: bytes.reset(objects.CopyString(object, &length)); break;
    case NoxType::kStream: bytes = StreamReadAll(object, &length); break;
    default: return Texts().New();
  }
  return NewFromSized(bytes.get(), length, kind, argument);
}

TextKind KindOfObjectBytes(bool convert, uint32_t encoding) {
  if (!convert) return TextKind::kPdfText;
  return encoding == TextWrapper::kDocumentEncoding ? TextKind::kDocumentCharset
                                                    : TextKind::kEncoded;
}

QSText DuplicateIfSet(QSText text) { return text ? Texts().Duplicate(text) : nullptr; }

void Exchange(QSText& held, QSText replacement) {
  const UniqueText previous(std::exchange(held, replacement));
}

}  // namespace

int32_t TextKindEncodingArg(TextKind kind) {
  if (kind == TextKind::kCharset) return gMorvViewHFT->locale.GetInterfaceEncoding();
  return kind == TextKind::kUnicode ? static_cast<int32_t>(UnicodeForm::kUtf16HostOrder) : 0;
}

HeapPtr<char> TextWrapperCopyToHeap(HeapPtr<char> bytes) {
  if (!bytes || !IsMarked(bytes.get())) return bytes;
  const auto length = static_cast<uint32_t>(miUCSStrlen_safe(bytes.get(), kLongestText, nullptr));
  const uint32_t size = length + 2 * kUnitSize;
  HeapPtr<char> copy(static_cast<char*>(HeapAllocZeroed(1, size)));
  if (copy) QSmemcpy_safe(copy.get(), size, bytes.get(), length, nullptr);
  return copy;
}

HeapPtr<char> StreamReadAll(NoxObjHandle stream, uint32_t* length) {
  constexpr size_t kPieceSize = 1026;
  *length = 0;
  const UniqueStream reader(gNoxHFT->objects.OpenStream(stream, NoxStreamMode::kDecoded));
  std::string content;
  char piece[kPieceSize];
  while (const size_t count = gMorvSupportHFT->streams.Read(piece, 1, kPieceSize, reader.get())) {
    content.append(piece, count);
  }
  if (content.empty()) return nullptr;
  HeapPtr<char> block = NewHeapString(content);
  *length = static_cast<uint32_t>(content.size());
  return block;
}

TextWrapper::TextWrapper() : text(Texts().New()) {}

TextWrapper::TextWrapper(QSText source) : text(DuplicateIfSet(source)) {}

TextWrapper::TextWrapper(char byte) : text(Texts().FromPdfText(std::string(1, byte).c_str())) {}

TextWrapper::TextWrapper(uint32_t codePoint) : text(Texts().FromCodePoint(codePoint)) {}

TextWrapper::TextWrapper(NoxObjHandle object, bool convert, uint32_t encoding)
    : text(NewFromObject(object, KindOfObjectBytes(convert, encoding),
                         static_cast<int32_t>(encoding))) {}

TextWrapper::TextWrapper(const TextWrapper& other) : TextWrapper(other.text) {}

TextWrapper& TextWrapper::operator=(const TextWrapper& other) {
  if (this == &other || text == other.text) return *this;
  QSText duplicate = DuplicateIfSet(other.text);
  Release(/*notify=*/true);
  text = duplicate;
  return *this;
}

TextWrapper::~TextWrapper() { Release(/*notify=*/true); }

void TextWrapper::Release(bool notify) {
  if (text && notify) Texts().NotifyRelease(text);
  Exchange(text, nullptr);
  HeapFreeIfSet(std::exchange(cached, nullptr));
}

void TextWrapper::CreateIfNone() {
  if (!text) text = Texts().New();
}

bool TextWrapper::IsEmpty() const { return !text || Texts().IsEmpty(text); }

const char* TextWrapper::GetEncoded(uint32_t* length, TextKind kind, int32_t argument) {
  if (length) *length = 0;
  if (IsEmpty()) return nullptr;
  if (kind == TextKind::kPdfText) {
    HeapFreeIfSet(std::exchange(cached, Texts().CopyPdfText(text, length)));
    return cached;
  }

  const char* bytes = nullptr;
  if (kind == TextKind::kEncoded) {
    bytes = Texts().GetEncoded(text, EncodingOf(argument));
  } else if (IsCharsetKind(kind)) {
    bytes = Texts().GetCharset(text, CharsetOf(kind, argument));
  } else if (kind == TextKind::kUnicode) {
    bytes = reinterpret_cast<const char*>(Texts().GetUnicode(text));
  }
  if (length) *length = LengthOf(bytes, kind, UnicodeForm::kUtf16HostOrder);
  return bytes;
}

HeapPtr<char> TextWrapper::CopyEncoded(uint32_t* length, TextKind kind, int32_t argument) const {
  if (length) *length = 0;
  if (IsEmpty()) return nullptr;
  if (kind == TextKind::kPdfText) return HeapPtr<char>(Texts().CopyPdfText(text, length));
  HeapPtr<char> bytes = CopyTerminated(text, kind, argument);
  if (length) *length = LengthOf(bytes.get(), kind, FormOf(argument));
  return bytes;
}

int32_t TextWrapper::EncodedLength(TextKind kind, int32_t argument) const {
  uint32_t length = 0;
  CopyEncoded(&length, kind, argument);
  return static_cast<int32_t>(length);
}

bool TextWrapper::IsSingleByte() const {
  const HeapPtr<char> bytes = CopyEncoded(nullptr, TextKind::kPdfText);
  return !bytes || !IsMarked(bytes.get());
}

bool TextWrapper::HostEncodingQuery() const {
  return !IsEmpty() && Texts().FitsCharset(text, gPDModelHFT->GetHostEncoding());
}

QSAtom TextWrapper::ToAtom() const {
  if (IsEmpty()) return kNullAtom;
  return gCoreHFT->atoms.FromString(
      Texts().GetCharset(text, gMorvViewHFT->locale.GetInterfaceEncoding()));
}

void TextWrapper::SetEncoded(const char* bytes, TextKind kind, int32_t argument) {
  if (gQSExtraHFTVersion != 0) Exchange(text, NewFromTerminated(bytes, kind, argument));
}

void TextWrapper::SetEncodedSized(const char* bytes, uint32_t length, TextKind kind,
                                  int32_t argument) {
  Exchange(text, NewFromSized(bytes, length, kind, argument));
}

void TextWrapper::SetUTF16(const void* units, uint32_t byteLength, UnicodeForm form) {
  const auto* bytes = static_cast<const char*>(units);
  const auto argument = static_cast<int32_t>(form);
  Exchange(text, byteLength != 0 ? NewFromSized(bytes, byteLength, TextKind::kUnicode, argument)
                                 : NewFromTerminated(bytes, TextKind::kUnicode, argument));
}

void TextWrapper::SetFromValue(uint32_t codePoint) {
  Exchange(text, Texts().FromCodePoint(codePoint));
}

void TextWrapper::SetFromStringId(StringId id) {
  CreateIfNone();
  SetLocalizedTextIfAny(id, text);
}

}  // namespace veltr

// Making, filling and disposing of records.
#include "text/encoded_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <utility>

#include "host/heap.h"
#include "resources/localized_strings.h"
#include "strings/bounded_format.h"
#include "strings/dual_string.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr uint16_t kLocalizedBufferSize = 1026;
constexpr size_t kFormatBufferSize = 4098;

Text* SetEmpty(Text* text, TextTag tag) {
  return SetContent(text, tag == TextTag::kAnyPdf ? TextTag::kUtf16 : tag, {});
}

// The whole units at `units`: `byteCount` bytes of them, or up to a zero unit for a count of 0.
size_t MeasureUnits(const void* units, int32_t byteCount) {
  if (!units || byteCount < 0) return 0;
  const auto size = static_cast<size_t>(byteCount == 0 ? UCSByteLen(units) : byteCount);
  RequireStorable(size);
  return units::Whole(size, kWide);
}

Text* SetUnits(Text* text, std::string_view bigEndian) {
  ReadLanguageEscape(SetContent(text, TextTag::kUtf16, bigEndian));
  return text;
}

// Through a volatile pointer, or the compiler would drop stores to memory that is about to go.
void Wipe(void* block, size_t size) { std::fill_n(static_cast<volatile char*>(block), size, 0); }

}  // namespace

void Text::Deleter::operator()(PointerList* pieces) const {
  for (int16_t index = 0; index < PointerList::Count(pieces); ++index) {
    Dispose(static_cast<Text*>(PointerList::Get(pieces, index)));
  }
  PointerList::Destroy(pieces);
}

Text::Owner Text::New(const char* bytes, TextTag tag) {
  Owner text = NewRecord();
  SetBytes(text.get(), !bytes && tag == TextTag::kAnyPdf ? "" : bytes, tag);
  return text;
}

Text::Owner Text::NewWithRoom(int32_t length, TextTag tag) {
  Owner text = NewRecord();
  if (!text) return nullptr;
  text->tag = tag;
  Resize(*text, std::max(length, 0), kZerosAfterSizedText);
  kUtf16Mark.copy(text->bytes, MarkSize(text.get()));
  return text;
}

Text::Owner Text::NewFromUTF16(const char16_t* units, int32_t byteCount) {
  Owner text = NewRecord();
  SetHostUTF16(text.get(), units, byteCount);
  return text;
}

Text::Owner Text::NewFromLocalizedString(StringId id) {
  Owner text = NewRecord();
  SetFromLocalizedString(text.get(), id);
  return text;
}

Text::Owner Text::NewFromInteger(int32_t value) {
  Owner text = NewRecord();
  SetFromInteger(text.get(), value);
  return text;
}

Text::Owner Text::Copy(const Text* text) {
  Owner copy = text ? NewRecord() : nullptr;
  Assign(copy.get(), text);
  return copy;
}

void Text::Free(Text* text) {
  if (text) HeapFreeIfSet(text->bytes);
  HeapFreeIfSet(text);
}

void Text::Dispose(Text* text) {
  if (!text) return;
  Wipe(text->bytes, text->capacity);
  HeapFreeIfSet(text->bytes);
  Wipe(text, sizeof(Text));
  HeapFreeIfSet(text);
}

void Text::DisposeRef(Text** text) {
  if (text) Dispose(std::exchange(*text, nullptr));
}

Text* Text::SetBytes(Text* text, const char* bytes, TextTag tag) {
  return bytes ? Import(text, tag, DualStrView(bytes)) : SetEmpty(text, tag);
}

Text* Text::SetSizedBytes(Text* text, const char* bytes, TextTag tag, int32_t byteCount) {
  if (!text || byteCount < 0) return text;
  if (!bytes || byteCount == 0) return SetEmpty(text, tag);
  return ImportSized(text, tag, {bytes, static_cast<size_t>(byteCount)});
}

Text* Text::SetHostUTF16(Text* text, const char16_t* units, int32_t byteCount) {
  return SetUnits(text, ToBigEndian({units, MeasureUnits(units, byteCount) / kWide}));
}

Text* Text::SetUTF16BE(Text* text, const char* units, int32_t byteCount) {
  return SetUnits(text, {units, MeasureUnits(units, byteCount)});
}

Text* Text::SetFromLocalizedString(Text* text, StringId id) {
  char buffer[kLocalizedBufferSize];
  return SetBytes(text, GetLocalizedCString(id, buffer, sizeof buffer), TextTag::kHost);
}

Text* Text::SetFromInteger(Text* text, int32_t value) {
  char digits[24];
  FormatBounded24(digits, "%ld", value);
  return SetBytes(text, digits, TextTag::kHost);
}

Text* Text::Format(Text* text, const char* format, ...) {
  if (!text || !format || IsUtf16(text)) return nullptr;
  char buffer[kFormatBufferSize];
  va_list values;
  va_start(values, format);
  BoundedVFormat(buffer, sizeof buffer, format, values);
  va_end(values);
  return Import(text, text->tag, buffer);
}

Text* Text::Clear(Text* text) { return SetContent(text, Tag(text), {}); }

Text* Text::SetLength(Text* text, int32_t length, bool zero) {
  if (!text || length < 0) return text;
  Resize(*text, length);
  if (zero) std::memset(text->bytes, 0, length);
  return text;
}

Text* Text::SetTag(Text* text, TextTag tag) {
  if (text) text->tag = tag;
  return text;
}

Text* Text::Assign(Text* text, const Text* other) {
  if (!text || !other || text == other) return text;
  const std::string_view source = AllBytes(other);
  Resize(*text, source.size(), kZerosAfterSizedText);
  source.copy(text->bytes, source.size());
  text->tag = other->tag;
  text->hash = other->hash;
  text->language = other->language;
  text->country = other->country;
  return text;
}

Text* Text::AppendBytes(Text* text, const char* bytes) {
  if (!bytes) return text;
  if (IsUtf16(text) != IsMarked(bytes)) return nullptr;
  return Append(text, DualStrView(bytes).substr(MarkSize(text)));
}

Text* Text::AppendChar(Text* text, uint32_t codePoint) {
  return Append(text, BytesOfChar(text, codePoint));
}

}  // namespace veltr

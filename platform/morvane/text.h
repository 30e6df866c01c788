// Host texts: Unicode strings that convert to and from the forms that bytes come in.
#pragma once

#include "platform/morvane/types.h"

// The encodings that do not depend on the machine, and the one that does.
enum class TextEncoding : int32_t { kHostDefault = 0, kPdfText = 1, kUtf8 = 2 };

enum class UnicodeForm : uint16_t { kUtf16BigEndian = 0, kUtf16HostOrder = 1, kUtf8 = 2 };

// For translators, who want to see where a text comes from and whether a longer one would fit.
enum class TextFilter : uint16_t { kNone = 0, kUpperCase = 4, kBracketed = 5, kDoubled = 6 };

// `New`, `Duplicate` and every `From` give a text that the caller destroys. A `Get` result stays
// the host's until the text changes; a `Copy` result is a block on the host heap that the caller
// frees. Both end with two zero bytes. Lengths count bytes. Single-byte input that begins with
// FE FF is read as UTF-16BE, and a character that the target lacks becomes "?".
struct TextOps {
  QSText (*New)();
  QSText (*Duplicate)(QSText text);
  QSText (*FromCodePoint)(uint32_t codePoint);
  // Lets the host drop the conversions that it keeps for the text. [never raises]
  void (*NotifyRelease)(QSText text);
  void (*Destroy)(QSText text);  // [never raises]

  // True for null.
  QSBool (*IsEmpty)(QSText text);
  // -1, 0 or 1, by UTF-16 units.
  int32_t (*Compare)(QSText a, QSText b);
  QSBool (*FitsCharset)(QSText text, HostCharset charset);

  void (*MakeEmpty)(QSText text);
  void (*Assign)(QSText text, QSText source);
  void (*Append)(QSText text, QSText tail);
  // Each replaces every occurrence.
  void (*Replace)(QSText text, QSText pattern, QSText replacement);
  void (*ReplaceCharacter)(QSText text, uint32_t codePoint, QSText replacement);
  void (*ApplyFilter)(QSText text, TextFilter filter);
  // Every CR LF and every other CR becomes LF.
  void (*NormalizeLineEnds)(QSText text);
  // Two ASCII letters, the first in the high byte; 0 is none. Only `Duplicate` passes them on.
  void (*SetLanguage)(QSText text, uint16_t language);
  void (*SetCountry)(QSText text, uint16_t country);

  // PDF text: PDFDocEncoding where that loses nothing, else UTF-16BE behind FE FF.
  QSText (*FromPdfText)(const char* bytes);
  QSText (*FromSizedPdfText)(const char* bytes, uint32_t length);
  char* (*CopyPdfText)(QSText text, uint32_t* length);

  QSText (*FromEncoded)(const char* bytes, TextEncoding encoding);
  QSText (*FromSizedEncoded)(const char* bytes, uint32_t length, TextEncoding encoding);
  void (*SetEncoded)(QSText text, const char* bytes, TextEncoding encoding);
  const char* (*GetEncoded)(QSText text, TextEncoding encoding);
  // `length` may be null.
  char* (*CopyEncoded)(QSText text, TextEncoding encoding, uint32_t* length);

  QSText (*FromCharset)(const char* bytes, HostCharset charset);
  QSText (*FromSizedCharset)(const char* bytes, uint32_t length, HostCharset charset);
  const char* (*GetCharset)(QSText text, HostCharset charset);
  char* (*CopyCharset)(QSText text, HostCharset charset);

  // A leading byte-order mark is dropped on the way in, and none is written on the way out.
  QSText (*FromUnicode)(const void* units, UnicodeForm form);
  QSText (*FromSizedUnicode)(const void* units, uint32_t length, UnicodeForm form);
  void (*SetSizedUnicode)(QSText text, const void* units, uint32_t length, UnicodeForm form);
  const char16_t* (*GetUnicode)(QSText text);  // In host order.
  void* (*CopyUnicode)(QSText text, UnicodeForm form);
};

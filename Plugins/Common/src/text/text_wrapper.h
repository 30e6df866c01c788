#pragma once

#include <cstdint>

#include "host/heap.h"
#include "platform/morvane/text.h"
#include "resources/string_ids.h"

namespace veltr {

// The forms that a text's bytes come in. Three of them take an argument.
enum class TextKind : uint32_t {
  kPdfText = 0,           // Single-byte text, or UTF-16BE behind FE FF.
  kEncoded = 1,           // In the TextEncoding that is the argument.
  kCharset = 2,           // In the HostCharset that is the argument.
  kDocumentCharset = 3,   // In the host's character set for documents.
  kInterfaceCharset = 4,  // In the host's character set for its interface.
  kUnicode = 5,           // In the UnicodeForm that is the argument.
  kMarkedUtf16 = 6,       // Always UTF-16BE behind FE FF.
};

// The argument for a caller that has no particular one.
int32_t TextKindEncodingArg(TextKind kind);

// Moves FE FF-marked text into a block with four zero bytes behind it, or gives null when there is
// no memory. Anything else comes back as it is.
HeapPtr<char> TextWrapperCopyToHeap(HeapPtr<char> bytes);

// The decoded content of a stream object; null when it has none.
HeapPtr<char> StreamReadAll(NoxObjHandle stream, uint32_t* length);

// Owns one host text, or none, which behaves as empty text. Host errors reach the caller's frame
// and leave the wrapper as it was. Main thread only.
struct TextWrapper {
  // For the constructor from an object: the host's character set for documents.
  static constexpr uint32_t kDocumentEncoding = 0xFFFFFFFF;

  TextWrapper();
  // Holds a duplicate, never `source` itself.
  explicit TextWrapper(QSText source);
  explicit TextWrapper(char byte);
  explicit TextWrapper(uint32_t codePoint);
  // A name, a string or a stream; anything else is empty. Its bytes are PDF text, unless `convert`
  // says that they are in `encoding`, a TextEncoding.
  TextWrapper(NoxObjHandle object, bool convert, uint32_t encoding);
  TextWrapper(const TextWrapper& other);
  TextWrapper& operator=(const TextWrapper& other);
  ~TextWrapper();

  void Release(bool notify);
  void CreateIfNone();

  // Both give null, and a length of 0, for empty text. `length` counts bytes and may be null.
  // The bytes are valid until the text changes or the next kPdfText query. kUnicode is always in
  // host order here, and kMarkedUtf16 gives null.
  const char* GetEncoded(uint32_t* length, TextKind kind, int32_t argument = 0);
  HeapPtr<char> CopyEncoded(uint32_t* length, TextKind kind, int32_t argument = 0) const;
  int32_t EncodedLength(TextKind kind, int32_t argument = 0) const;

  // Null bytes are the empty string.
  void SetEncoded(const char* bytes, TextKind kind, int32_t argument = 0);
  void SetEncodedSized(const char* bytes, uint32_t length, TextKind kind, int32_t argument = 0);
  // A byte length of 0 means that the units are terminated.
  void SetUTF16(const void* units, uint32_t byteLength, UnicodeForm form);
  void SetFromValue(uint32_t codePoint);
  void SetFromStringId(StringId id);

  bool IsEmpty() const;
  bool IsSingleByte() const;
  // Whether there is text, and the host's character set for documents can hold it.
  bool HostEncodingQuery() const;
  uint32_t UnitCount() const;
  // 0 outside the text.
  char16_t CharAt(uint32_t index) const;
  // In units; -1 when absent.
  int32_t Find(const TextWrapper& other) const;
  // kNullAtom for empty text.
  QSAtom ToAtom() const;
  int32_t ToInt() const;

  TextWrapper& Append(QSText other);
  TextWrapper operator+(const TextWrapper& other) const;
  // Only a decimal number has a sign; in another radix, 2 to 36, its bits count as unsigned.
  void AppendSigned32(int32_t value, int radix = 10);
  void AppendSigned64(int64_t value, int radix = 10);
  void AppendUnsigned32(uint32_t value, int radix = 10);
  void AppendUnsigned64(uint64_t value, int radix = 10);

  void Replace(const TextWrapper& pattern, const TextWrapper& replacement);
  void ReplaceCharacter(uint32_t codePoint, const TextWrapper& replacement);
  // Makes every line end CR LF.
  void NormalizeLineEnds();
  // From one script's digits to another's, each named by the code point of its zero.
  void ConvertDigits(uint32_t fromZero, uint32_t toZero);
  // At both ends, or everywhere. What ends up empty holds no text.
  void TrimWhiteSpace(bool removeAll);

  // Offsets count bytes of UTF-16.
  // Answers the offset behind `end`, or the length when `end` is missing and `out` has the rest;
  // 0 when `start` is missing.
  int32_t ExtractBetween(int32_t byteOffset, const TextWrapper& start, const TextWrapper& end,
                         TextWrapper& out) const;
  // The next item of a comma-separated list, with its double quotes and its backslash escapes
  // dropped. False for an empty item and at the end.
  bool NextToken(int32_t* byteOffset, TextWrapper& out) const;

  QSText text = nullptr;
  char* cached = nullptr;  // The latest kPdfText conversion, on the host heap.
};

}  // namespace veltr

#include "text/collation.h"

#include <windows.h>

#include <cstdlib>

namespace veltr {
namespace {

constexpr int kCodePageDigits = 6;
constexpr int kTerminated = -1;

bool UsesSystemCodePage(LCID locale) {
  char codePage[kCodePageDigits] = {};
  GetLocaleInfoA(locale, LOCALE_IDEFAULTANSICODEPAGE, codePage, kCodePageDigits);
  return std::strtoul(codePage, nullptr, 10) == GetACP();
}

}  // namespace

int16_t CompareForCharset(const char* a, const char* b, HostCharset charset) {
  LCID locale = CollationLocale(charset);
  if (UsesSystemCodePage(locale)) locale = GetSystemDefaultLCID();
  const int order = CompareStringA(locale, 0, a, kTerminated, b, kTerminated);
  return static_cast<int16_t>(order == 0 ? 0 : order - CSTR_EQUAL);
}

int16_t EncodedTextString::CompareInScript(const Text* a, const Text* b, TextTag tag) {
  return CompareInScriptWith(a, b, tag, CompareForCharset);
}

}  // namespace veltr

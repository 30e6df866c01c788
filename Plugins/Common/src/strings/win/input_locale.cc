#include "strings/win/input_locale.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace veltr {
namespace {

constexpr wchar_t kSubstituteByContext = L'0';
constexpr wchar_t kSubstituteAlways = L'2';

constexpr WORD kRightToLeftLanguages[] = {LANG_ARABIC,  LANG_HEBREW, LANG_URDU,
                                          LANG_PERSIAN, LANG_SYRIAC, LANG_DIVEHI};

// 0 when the system does not tell.
wchar_t FirstCharacterOf(LCTYPE setting) {
  wchar_t value[16] = {};
  return GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, value, std::size(value)) ? value[0] : 0;
}

}  // namespace

char16_t LocaleNativeZeroDigit() {
  const wchar_t substitution = FirstCharacterOf(LOCALE_IDIGITSUBSTITUTION);
  if (substitution != kSubstituteByContext && substitution != kSubstituteAlways) return u'0';
  const wchar_t zero = FirstCharacterOf(LOCALE_SNATIVEDIGITS);
  return zero ? static_cast<char16_t>(zero) : u'0';
}

bool IsRightToLeftKeyboard() {
  const WORD language = PRIMARYLANGID(LOWORD(GetKeyboardLayout(0)));
  return std::count(std::begin(kRightToLeftLanguages), std::end(kRightToLeftLanguages), language);
}

}  // namespace veltr

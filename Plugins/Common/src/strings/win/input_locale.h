// How the user writes.
#pragma once

namespace veltr {

// The locale's own zero where the user has digits substituted, else "0".
char16_t LocaleNativeZeroDigit();

// Whether the current keyboard layout is for a language that is written from right to left.
bool IsRightToLeftKeyboard();

}  // namespace veltr

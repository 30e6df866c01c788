#include "strings/win/input_locale.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace veltr {
namespace {

// Both settings are the user's, and shared with other processes, so a test does not change them.
TEST(InputLocale, EnglishIsWrittenLeftToRightWithAsciiDigits) {
  if (PRIMARYLANGID(GetUserDefaultLangID()) != LANG_ENGLISH) GTEST_SKIP() << "Not an English user";
  EXPECT_EQ(LocaleNativeZeroDigit(), u'0');
  EXPECT_FALSE(IsRightToLeftKeyboard());
}

}  // namespace
}  // namespace veltr

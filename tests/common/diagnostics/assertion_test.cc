#include "diagnostics/assertion.h"

#include <gtest/gtest.h>

namespace veltr {
namespace {

TEST(Assertion, GoesToTheHookAndWithoutOneEndsTheProcess) {
  static std::string place;
  SetAssertHook([](const char* file, int32_t line) { place = file + std::to_string(line); });
  AssertFailed("a == b", "file.cc:", 40000);
  EXPECT_EQ(place, "file.cc:40000");

  SetAssertHook(nullptr);
  EXPECT_DEATH(AssertFailed(std::string(1000, 'x').c_str(), "file.cc", 7), "");
}

}  // namespace
}  // namespace veltr

#include "text/collation.h"

#include "tests/support/host_test.h"

namespace veltr {
namespace {

using Collation = test::HostTest;

TEST_F(Collation, FollowsTheAlphabetAndNotTheBytes) {
  EXPECT_EQ(CompareForCharset("a", "B", kCharsetAnsi), -1);
  EXPECT_EQ(CompareForCharset("a", "a", kCharsetAnsi), 0);
  // In code page 1251 "ё" is B8 and "б" is E1.
  const auto yo = EncodedTextString::NewFromUTF16(u"ё", 0);
  const auto be = EncodedTextString::NewFromUTF16(u"б", 0);
  EXPECT_EQ(EncodedTextString::CompareInScript(yo.get(), be.get(), TextTag::kCyrillic), 1);
}

}  // namespace
}  // namespace veltr
